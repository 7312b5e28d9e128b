/*
 * Holds the behaviour of the UI components. Setters check or clamp a value before storing it,
 * clicks, pointer events and finished input run lists of operations by name through the engine,
 * and the scroll view derives its content's place from one normalised position.
 */
#include "platform/Ui.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/Object.h"
#include "platform/Scene.h"

namespace pf {

void Image::SetSprite(const std::string& name) {
  if (name.empty() || !engine().CheckSprite(name)) {
    sprite_.clear();
    return;
  }
  sprite_ = name;
}

void Slider::SetValue(float v) {
  // The inner max keeps the upper bound from falling below the lower one, which std::clamp
  // requires.
  value_ = std::isnan(v) ? min_ : std::clamp(v, min_, std::max(min_, max_));
}
void Slider::SetMin(float m) {
  min_ = m;
  SetValue(value_);
}
void Slider::SetMax(float m) {
  max_ = m;
  SetValue(value_);
}

namespace {
// Runs the names in list order; one that fails is logged and the rest still run.
void CallAll(Component& c, const std::vector<std::string>& names) {
  for (const auto& name : names)
    if (!c.engine().operations().Call(name))
      c.engine().log().Write("no operation \"" + name + "\" for " + c.object().name());
}
}  // namespace

void Button::OnClick() {
  if (interactable) CallAll(*this, onClick);
}

void PointerEvents::OnPointerDown() { CallAll(*this, onDown); }
void PointerEvents::OnPointerUp() { CallAll(*this, onUp); }

void ScrollView::Awake() { object().SetClipsChildren(true); }

void ScrollView::SetVerticalPosition(float v) {
  if (std::isnan(v)) return;
  vertical_ = std::clamp(v, 0.0f, 1.0f);
  Refresh();
}

Object* ScrollView::content() const {
  return contentId_ ? object().scene().ById(contentId_) : nullptr;
}

void ScrollView::SetContent(Object* content) {
  // Keeps the id, since a stored pointer would dangle once the content is destroyed; 0 stands for
  // none.
  contentId_ = content ? content->id() : 0;
  Refresh();
}

float ScrollView::ScrollRange() const {
  Object* c = content();
  return c ? std::max(0.0f, c->size().y - object().size().y) : 0.0f;
}

void ScrollView::ScrollBy(float pixels) {
  float range = ScrollRange();
  // With a range of 200, scrolling by 50 takes the position from 1 to 0.75.
  if (range > 0) SetVerticalPosition(vertical_ - pixels / range);
}

void ScrollView::Refresh() {
  Object* c = content();
  if (!c) return;
  // The content's top edge at the view's top, lowered by the part scrolled past.
  float offset = (1 - vertical_) * ScrollRange();
  Vec3 at = c->localPosition();
  // Positions are centres with y upwards: a content of 300 in a view of 100 sits at -100 for
  // position 1 and at 100 for position 0.
  at.y = object().size().y / 2 - c->size().y / 2 + offset;
  c->SetLocalPosition(at);
}

void InputField::Receive(const std::string& typed) {
  // The text is stored first, so the operations already see the new one.
  text_ = Cut(typed, characterLimit);
  CallAll(*this, onEndEdit);
}

std::string InputField::Cut(std::string text, int limit) {
  if (limit <= 0) return text;
  int characters = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Only lead bytes are counted, so the erase starts on a character boundary.
    const bool continuation = (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80;
    if (!continuation && ++characters > limit) {
      text.erase(i);
      break;
    }
  }
  return text;
}

}  // namespace pf
