#pragma once
// UI components of scene objects: what the window draws and the driver queries.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace pf {

enum class TextAlign { Left, Center, Right };

// A text with colour tags ("<color=yellow>...</color>", "<color=#RRGGBBAA>"), kept as set.
class Text : public Component {
 public:
  const std::string& text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  Color color() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  int fontSize() const { return fontSize_; }
  void SetFontSize(int size) { fontSize_ = size; }
  TextAlign align() const { return align_; }
  void SetAlign(TextAlign a) { align_ = a; }
  bool bold() const { return bold_; }
  void SetBold(bool b) { bold_ = b; }
  // Best fit: the text never wraps (it breaks only at its own line breaks) and its font shrinks
  // as far as needed for its widest line to fit the width of the object's box; it never grows.
  bool bestFit() const { return bestFit_; }
  void SetBestFit(bool fit) { bestFit_ = fit; }
  // An outline drawn around the letters, `width` units of the object wide (0: none).
  Color outlineColor() const { return outlineColor_; }
  float outlineWidth() const { return outlineWidth_; }
  void SetOutline(Color c, float width) {
    outlineColor_ = c;
    outlineWidth_ = width;
  }
  std::unique_ptr<Component> Clone() const override { return std::make_unique<Text>(*this); }

 private:
  std::string text_;
  Color color_{1, 1, 1, 1};
  int fontSize_ = 32;
  TextAlign align_ = TextAlign::Center;
  bool bold_ = false;
  bool bestFit_ = false;
  Color outlineColor_{0, 0, 0, 1};
  float outlineWidth_ = 0;
};

// Marks an object and everything under it as the world the camera looks at: the position of
// the scene's "MainCamera" object offsets them on the screen, so the camera's shake moves
// them. Everything else is the interface, drawn fixed to the screen.
class CameraView : public Component {
 public:
  std::unique_ptr<Component> Clone() const override { return std::make_unique<CameraView>(*this); }
};

// An image showing a sprite by its case-sensitive resource name. An unknown name gives no
// sprite (the name reads back empty) and one log line per name.
class Image : public Component {
 public:
  const std::string& sprite() const { return sprite_; }
  void SetSprite(const std::string& name);
  Color color() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  // Fraction of the image drawn from the left (a slider's fill), 1 for the whole image.
  float fill() const { return fill_; }
  void SetFill(float f) { fill_ = f; }
  std::unique_ptr<Component> Clone() const override { return std::make_unique<Image>(*this); }

 private:
  std::string sprite_;
  Color color_{1, 1, 1, 1};
  float fill_ = 1;
};

// A gauge: the value is clamped to [min, max] on every set and on every change of a bound
// (to min when min > max); a NaN is taken as min.
class Slider : public Component {
 public:
  float value() const { return value_; }
  void SetValue(float v);
  float min() const { return min_; }
  float max() const { return max_; }
  void SetMin(float m);
  void SetMax(float m);
  float NormalizedValue() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0f; }
  Color backColor{0.15f, 0.15f, 0.15f, 0.85f};
  Color fillColor{0.9f, 0.2f, 0.2f, 1};
  std::unique_ptr<Component> Clone() const override { return std::make_unique<Slider>(*this); }

 private:
  float value_ = 0, min_ = 0, max_ = 1;
};

// A button: a click (a release over the pressed object) runs its operations by name.
class Button : public Component {
 public:
  std::vector<std::string> onClick;  // "Class.Operation" names
  bool interactable = true;
  void OnClick() override;
  std::unique_ptr<Component> Clone() const override { return std::make_unique<Button>(*this); }
};

// Pointer-down and pointer-up events bound to operations by name.
class PointerEvents : public Component {
 public:
  std::vector<std::string> onDown;
  std::vector<std::string> onUp;
  void OnPointerDown() override;
  void OnPointerUp() override;
  std::unique_ptr<Component> Clone() const override { return std::make_unique<PointerEvents>(*this); }
};

// A vertical scroll view. Its object is the view: a rectangle that clips what lies below it
// (drawn and hit only inside). The content is an object below it, as tall as its list; its
// place follows the vertical position, normalised: 1 shows the content's top edge at the
// view's top, 0 its bottom edge at the view's bottom. A content no taller than the view sits
// at the top whatever the position. The pointer scrolls it by drag and wheel (Engine.h).
class ScrollView : public Component {
 public:
  float verticalPosition() const { return vertical_; }
  // Clamped to [0, 1] (a NaN is ignored); moves the content at once.
  void SetVerticalPosition(float v);
  // The content (null: none); a destroyed content reads null. Setting it places it at the
  // current position.
  Object* content() const;
  void SetContent(Object* content);
  // Pixels the content can move: its height less the view's, at least 0.
  float ScrollRange() const;
  // Moves the content up by `pixels` (down when negative), towards the list's end, clamped.
  void ScrollBy(float pixels);
  // Places the content again at the current position (after its height changed).
  void Refresh();
  void Awake() override;

 private:
  float vertical_ = 1;
  std::uint64_t contentId_ = 0;
};

// A text input: typed text, cut to the character limit, replaces its text and runs its
// operations by name. The object's own Text, if it has one, gives the look of the field's text.
class InputField : public Component {
 public:
  const std::string& text() const { return text_; }
  void SetText(std::string t) { text_ = Cut(std::move(t), characterLimit); }
  void Receive(const std::string& typed);  // typed text from the player or the driver
  std::vector<std::string> onEndEdit;
  int characterLimit = 0;  // the most characters (UTF-8 code points) it keeps; 0: no limit

  // The first `limit` characters of a UTF-8 text (0 or less: all of it), never cutting one.
  static std::string Cut(std::string text, int limit);

 private:
  std::string text_;
};

}  // namespace pf
