#pragma once
// What the game asks of the application and the screen. The desktop program reads these.
#include <functional>
#include <string>
#include <vector>

namespace pf {

enum class Language { Korean, English, Other };

class Application {
 public:
  void SetResolution(int width, int height, bool fullScreen) {
    width_ = width;
    height_ = height;
    fullScreen_ = fullScreen;
  }
  int width() const { return width_; }
  int height() const { return height_; }
  bool fullScreen() const { return fullScreen_; }
  void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
  int targetFrameRate() const { return targetFrameRate_; }
  void SetNeverSleep(bool never) { neverSleep_ = never; }
  bool neverSleep() const { return neverSleep_; }
  Language deviceLanguage() const { return language_; }
  void SetDeviceLanguage(Language l) { language_ = l; }
  // Opening a web address: recorded, then handed to the link opener (none: only recorded).
  void OpenUrl(const std::string& url) {
    openedUrls_.push_back(url);
    if (linkOpener_) linkOpener_(url);
  }
  const std::vector<std::string>& openedUrls() const { return openedUrls_; }
  // The program's link opener, which decides whether and how an address is opened.
  void SetLinkOpener(std::function<void(const std::string&)> opener) {
    linkOpener_ = std::move(opener);
  }
  void Quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

 private:
  int width_ = 576, height_ = 1024;
  bool fullScreen_ = false;
  int targetFrameRate_ = 60;
  bool neverSleep_ = false;
  Language language_ = Language::Korean;
  std::vector<std::string> openedUrls_;
  std::function<void(const std::string&)> linkOpener_;
  bool quitRequested_ = false;
};

}  // namespace pf
