/*
 * Builds menu screens as trees of scene objects, with images, texts, buttons and scroll views
 * attached as components. Place creates and sizes each object, and the larger builders are put
 * together from Place, AddImage, AddText and AddButton. Later siblings lie over earlier ones and
 * are hit first, so the order of calls inside a builder is part of the layout. Lists grow
 * downwards: AddContent makes the content, AddSlot lengthens it by one row and AddRow fills that
 * slot. The kit keeps no record of what it built, so callers work through the returned pointers.
 */
#include "platform/PanelKit.h"

#include <algorithm>

namespace pf {

namespace {
// The caller's name, else the owner's name with a suffix.
std::string NameOr(const std::string& given, const std::string& owner, const char* suffix) {
  return given.empty() ? owner + suffix : given;
}
}  // namespace

Object* PanelKit::Place(const std::string& name, Object* parent, Vec3 at, Vec2 size) {
  Object* o = scene_.Create(name, parent);
  o->SetLocalPosition(at);
  o->SetSize(size);
  return o;
}

Image* PanelKit::AddImage(Object* o, const std::string& sprite, Color color) {
  auto* image = o->Add<Image>();
  image->SetSprite(sprite);
  image->SetColor(color);
  return image;
}

Text* PanelKit::AddText(Object* o, const std::string& text, int fontSize, Color color, bool bold) {
  auto* t = o->Add<Text>();
  t->SetText(text);
  t->SetFontSize(fontSize);
  t->SetColor(color);
  t->SetBold(bold);
  return t;
}

PanelKit::LabelledButton PanelKit::AddButton(const ButtonOptions& opts) {
  Object* b = Place(opts.name, opts.parent, opts.at, opts.size);
  // A sprite is tinted plain white and so keeps its own colours.
  AddImage(b, opts.sprite, opts.sprite.empty() ? look_.button : Color{1, 1, 1, 1});
  b->SetAcceptsTaps(true);
  auto* button = b->Add<Button>();
  if (!opts.operation.empty()) button->onClick = {opts.operation};
  if (!opts.downOperation.empty() || !opts.upOperation.empty()) {
    auto* held = b->Add<PointerEvents>();
    if (!opts.downOperation.empty()) held->onDown = {opts.downOperation};
    if (!opts.upOperation.empty()) held->onUp = {opts.upOperation};
  }
  // The label covers the whole button but is not set to accept taps, so a press on the text still
  // lands on the button.
  Object* label = Place(NameOr(opts.textName, opts.name, "Text"), b, {0, 0, 0}, opts.size);
  Text* text = AddText(label, opts.label, look_.buttonSize, look_.text, true);
  text->SetBestFit(true);  // a label keeps to one line on its button
  return {b, button, text};
}

Object* PanelKit::AddCloseLayer(const LayerOptions& opts) {
  Object* layer = Place(opts.name, opts.parent, {0, 0, 0}, {kScreenWidth, kScreenHeight});
  // Place put the layer at its parent's centre; this moves it to the screen's centre and keeps
  // only its depth. Under an unscaled panel at (0, 100) of the screen root its local y becomes
  // -100. It is done once, so a parent moved later takes the layer along.
  layer->SetWorldPosition({0, 0, layer->WorldPosition().z});
  AddImage(layer, "", look_.dim);
  layer->SetAcceptsTaps(true);
  if (!opts.operation.empty()) layer->Add<Button>()->onClick = {opts.operation};
  if (opts.hidden) layer->SetActive(false);
  return layer;
}

PanelKit::Panel PanelKit::AddPanel(const PanelOptions& opts) {
  Panel p{};
  const Vec2 size = opts.size;
  const float band = look_.captionBand;
  p.root = Place(opts.name, opts.parent, opts.at, size);
  // The layer has to be created before the frame to lie beneath it. It is built shown because it
  // appears and disappears with the root.
  if (opts.modal)
    p.layer = AddCloseLayer({NameOr(opts.layerName, opts.name, "Layer"), p.root,
                             opts.layerOperation, false});
  p.frame = Place(NameOr(opts.frameName, opts.name, "Frame"), p.root, {0, 0, 0}, size);
  AddImage(p.frame, opts.frameSprite, look_.panel);
  // In a modal panel, a tap on an empty part would otherwise fall through to the layer and run its
  // operation.
  p.frame->SetAcceptsTaps(true);
  const float bandY = size.y / 2 - band / 2;
  if (!opts.caption.empty() || !opts.captionName.empty()) {
    // The caption leaves one band width free at each side to clear the close button. At width 520
    // it ends at x = 172, and the 64 wide button centred on 216 starts at 184.
    Object* caption = Place(NameOr(opts.captionName, opts.name, "Caption"), p.root, {0, bandY, 0},
                            {std::max(0.0f, size.x - 2 * band), band - 8});
    p.caption = AddText(caption, opts.caption, look_.captionSize, look_.text, true);
  }
  if (!opts.closeOperation.empty())
    p.close = AddButton({.name = NameOr(opts.closeName, opts.name, "CloseBtn"),
                         .parent = p.root,
                         .at = {size.x / 2 - band / 2, bandY, 0},
                         .size = {band - 24, band - 24},
                         .label = opts.closeLabel,
                         .operation = opts.closeOperation})
                  .object;
  // With the default look and a height of 820, the body is 820 - 88 - 16 = 716 high about y = -36.
  // It runs from 322, the band's lower edge, to -394, one margin above the frame's bottom at -410.
  p.bodyAt = {0, (look_.margin - band) / 2, 0};
  p.bodySize = {std::max(0.0f, size.x - 2 * look_.margin), std::max(0.0f, size.y - band - look_.margin)};
  if (opts.hidden) p.root->SetActive(false);
  return p;
}

PanelKit::List PanelKit::AddScrollView(const ScrollOptions& opts) {
  List list{};
  list.object = Place(opts.name, opts.parent, opts.at, opts.size);
  list.object->SetAcceptsTaps(true);  // a press between rows still drags the list
  list.object->SetClipsChildren(true);
  list.view = list.object->Add<ScrollView>();
  // AddContent reads the view object's width, so the object must be placed and sized before this
  // call.
  list.content = AddContent(list, NameOr(opts.contentName, opts.name, "Content"));
  list.view->SetContent(list.content);
  return list;
}

Object* PanelKit::AddContent(const List& list, const std::string& name) {
  // An empty content is one gap high: the gap above the first row. AddSlot then adds each row
  // together with the gap below it.
  return Place(name, list.object, {0, 0, 0}, {list.object->size().x, look_.rowGap});
}

Object* PanelKit::AddSlot(Object* content, const std::string& name, float height) {
  // Two rows of 120 with a gap of 10: the first takes the content from 10 to 140 and sits at y =
  // 0. The second takes it to 270, lifts the first to 65 and sits at 135 - 140 - 60 = -65, which
  // leaves 10 between them.
  const float before = content->size().y;
  const float grown = height + look_.rowGap;
  // The top edge rises by half the growth: everything below it rises with it.
  for (auto& child : content->children()) {
    Vec3 at = child->localPosition();
    at.y += grown / 2;
    child->SetLocalPosition(at);
  }
  content->SetSize({content->size().x, before + grown});
  const float top = content->size().y / 2;
  Object* slot = Place(name, content, {0, top - before - height / 2, 0},
                       {std::max(0.0f, content->size().x - 2 * look_.rowGap), height});
  // A content that its view is not showing at the moment needs no new placing and is skipped.
  if (Object* viewObject = content->parent())
    if (auto* view = viewObject->Get<ScrollView>(); view && view->content() == content) view->Refresh();
  return slot;
}

PanelKit::Row PanelKit::AddRow(Object* content, const RowOptions& opts) {
  Row r{};
  r.object = AddSlot(content, opts.name, opts.height);
  AddImage(r.object, "", look_.row);
  const float w = r.object->size().x, h = opts.height;
  constexpr float kPad = 8, kSpace = 12;
  // Picture and button each cut their width and a space off this span. A row 460 by 120 starts
  // with -222 to 222; a picture of side 104 moves left to -106 and a button moves right to 60,
  // leaving the texts 166.
  float left = -w / 2 + kPad, right = w / 2 - kPad;  // what the texts may use
  if (!opts.picture.empty() || !opts.pictureName.empty()) {
    const float side = std::max(0.0f, h - 2 * kPad);
    Object* pic = Place(NameOr(opts.pictureName, opts.name, "Picture"), r.object,
                        {left + side / 2, 0, 0}, {side, side});
    r.picture = AddImage(pic, opts.picture, {1, 1, 1, 1});
    left += side + kSpace;
  }
  if (!opts.buttonName.empty()) {
    const Vec2 size{150, std::min(64.0f, std::max(0.0f, h - 20))};
    r.button = AddButton({.name = opts.buttonName,
                          .parent = r.object,
                          .at = {right - size.x / 2, 0, 0},
                          .size = size,
                          .label = opts.buttonLabel,
                          .operation = opts.operation,
                          .downOperation = opts.downOperation,
                          .upOperation = opts.upOperation,
                          .textName = opts.buttonTextName});
    right -= size.x + kSpace;
  }
  // A name without a text still creates the object, so its owner can fill it in later.
  const bool hasLabel = !opts.label.empty() || !opts.labelName.empty();
  const bool hasValue = !opts.value.empty() || !opts.valueName.empty();
  const float textW = std::max(0.0f, right - left), textX = (left + right) / 2;
  // Two lines share the row's height: at 120 each is 52 high, centred on 26 and -26, so they meet
  // in the middle and keep 8 from the row's edges.
  const float lineH = hasLabel && hasValue ? h / 2 - kPad : h - 2 * kPad;
  auto line = [&](const std::string& name, float y, const std::string& text, int fontSize,
                  Color color) {
    Text* t = AddText(Place(name, r.object, {textX, y, 0}, {textW, lineH}), text, fontSize, color, true);
    t->SetAlign(TextAlign::Left);
    return t;
  };
  if (hasLabel)
    r.label = line(NameOr(opts.labelName, opts.name, "Label"), hasValue ? h / 4 - kPad / 2 : 0,
                   opts.label, look_.labelSize, look_.text);
  if (hasValue) {
    r.value = line(NameOr(opts.valueName, opts.name, "Value"), hasLabel ? -h / 4 + kPad / 2 : 0,
                   opts.value, look_.valueSize, look_.value);
    r.value->SetBestFit(true);  // an amount keeps to one line at any size
  }
  // Created last, the cover lies over the button and takes its taps while shown. It exists even
  // when unlocked, so the owner can toggle it; without a lockName, locked has no effect.
  if (!opts.lockName.empty()) {
    r.lock = Place(opts.lockName, r.object, {0, 0, 0}, {w, h});
    AddImage(r.lock, opts.lockSprite, opts.lockSprite.empty() ? look_.lock : Color{1, 1, 1, 1});
    r.lock->SetAcceptsTaps(true);
    r.lock->SetActive(opts.locked);
  }
  return r;
}

}  // namespace pf
