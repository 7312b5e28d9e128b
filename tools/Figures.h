#pragma once
// The figures of the 56 things and the gold bar, each drawn centred in the unit box
// [-1, 1] x [-1, 1] (y down). An earth thing's level counts its pieces, so its figure shows that
// many; a universe or god thing's step makes it grander.
#include <cairo.h>

#include <string>

#include "Paint.h"

namespace art {

enum class Group { Earth, Universe, God };

struct Figure {
  const char* key;  // lower-case picture or icon stem
  Group group;
  void (*draw)(cairo_t* cr, int amount, Dice& dice);  // amount: pieces or step
};

// The figure whose key is the longest prefix of `lowerName`, or null.
const Figure* FindFigure(const std::string& lowerName);
const Figure* FigureByKey(const std::string& key);

// Draws a figure with its group's finish (a god thing's halo, a universe thing's glow).
void DrawFigure(cairo_t* cr, const Figure& f, int amount, Dice& dice);

}  // namespace art
