#include <cstdio>

int main() {
  std::puts("tapbreak");
  return 0;
}
