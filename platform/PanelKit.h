#pragma once
// The one kit every menu panel is built from, so the panels look like one game and each
// builder only lists its rows: a panel frame, a close layer, a scroll view with its content,
// rows laid out from data, and labelled buttons. Screen units are logical pixels of the
// 576 x 1024 portrait screen, origin at its centre, y up. Every object gets the name the
// caller passes; a name left empty is derived from its owner's (shown at each field).
// Nothing here registers an operation: buttons name operations that components register.
//
// Example (in a folder's scene builder):
//
//   pf::PanelKit kit(scene);
//   pf::PanelKit::Panel shop = kit.AddPanel({.name = "ShopPanel", .size = {540, 860},
//                                            .caption = "상점",
//                                            .closeOperation = "PanelOnOffManager.ShopBtn",
//                                            .modal = true});
//   pf::PanelKit::List list = kit.AddScrollView({.name = "shopScrollRect", .parent = shop.root,
//                                                .at = shop.bodyAt, .size = shop.bodySize});
//   kit.AddRow(list.content, {.name = "GemItem1", .picture = "gem01", .label = "보석 100",
//                             .value = "1,000", .buttonName = "GemItem1Btn",
//                             .buttonLabel = "구매", .operation = "ShopManager.BuyGem1"});
//   list.view->SetVerticalPosition(1);  // the top of the list
//
// The panel is built hidden; its owner shows it (shop.root->SetActive(true)).
#include <string>

#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/Scene.h"
#include "platform/Ui.h"

namespace pf {

// The menu panels' one look: a dark translucent panel, light text, the button colour.
struct PanelLook {
  Color dim{0, 0, 0, 0.65f};               // the close layer behind an open panel
  Color panel{0.12f, 0.12f, 0.2f, 0.96f};  // the frame (tint of its sprite, else its fill)
  Color row{1, 1, 1, 0.07f};               // a row's backing
  Color lock{0, 0, 0, 0.6f};               // a lock cover without a sprite
  Color button{0.22f, 0.42f, 0.85f, 1};
  Color text{1, 1, 1, 1};
  Color value{1.0f, 0.84f, 0.25f, 1};      // a row's value text (gold)
  int captionSize = 34, labelSize = 24, valueSize = 22, buttonSize = 26;
  float captionBand = 88;  // the frame's top band holding the caption and close button
  float margin = 16;       // between the frame's edge and its body
  float rowGap = 10;       // between a list's rows, above the first and below the last
};

class PanelKit {
 public:
  static constexpr float kScreenWidth = 576, kScreenHeight = 1024;

  explicit PanelKit(Scene& scene, PanelLook look = {}) : scene_(scene), look_(look) {}
  const PanelLook& look() const { return look_; }

  // A plain object at a local place with a size.
  Object* Place(const std::string& name, Object* parent, Vec3 at, Vec2 size = {0, 0});
  // An image of a sprite ("": a solid fill of the colour alone).
  Image* AddImage(Object* o, const std::string& sprite, Color color);
  Text* AddText(Object* o, const std::string& text, int fontSize, Color color, bool bold = false);

  struct ButtonOptions {
    std::string name{};
    Object* parent = nullptr;
    Vec3 at{};
    Vec2 size{170, 64};
    std::string label{};
    std::string operation{};      // run on a click ("": none)
    std::string downOperation{};  // run on press and release, for a held button ("": none)
    std::string upOperation{};
    std::string textName{};       // "": name + "Text"
    std::string sprite{};         // "": a fill of the look's button colour
  };
  struct LabelledButton {
    Object* object = nullptr;
    Button* button = nullptr;
    Text* text = nullptr;
  };
  // A button object that takes taps, with its image and a child text over it.
  LabelledButton AddButton(const ButtonOptions& opts);

  struct LayerOptions {
    std::string name{};
    Object* parent = nullptr;
    std::string operation{};  // run by a tap on the layer ("": the layer only takes the tap)
    bool hidden = true;
  };
  // A dimming full-screen backdrop that takes every tap that reaches it. Under a parent it
  // still covers the screen when that parent sits at a place of the screen root.
  Object* AddCloseLayer(const LayerOptions& opts);

  struct PanelOptions {
    std::string name{};  // the panel's root object, sized as its frame
    Object* parent = nullptr;
    Vec3 at{};
    Vec2 size{520, 820};
    std::string frameName{};    // "": name + "Frame"
    std::string frameSprite{};  // "": a fill of the look's panel colour
    std::string caption{};      // "": no caption
    std::string captionName{};  // "": name + "Caption"
    std::string closeOperation{};  // "": no close button
    std::string closeName{};       // "": name + "CloseBtn"
    std::string closeLabel = "X";
    bool modal = false;            // a close layer under the panel takes every tap behind it
    std::string layerName{};       // "": name + "Layer"
    std::string layerOperation{};  // run by a tap beside the panel ("": none)
    bool hidden = true;
  };
  struct Panel {
    Object* root = nullptr;  // shown and hidden as one; the caller's content goes below it
    Object* frame = nullptr;  // takes the taps on the panel's empty parts
    Text* caption = nullptr;  // null without a caption
    Object* close = nullptr;  // null without a close button
    Object* layer = nullptr;  // null unless modal
    Vec3 bodyAt{};     // the frame below its caption band, less the margin, in root units
    Vec2 bodySize{};
  };
  // Children of the root in draw order: layer, frame, caption, close button, then the caller's.
  Panel AddPanel(const PanelOptions& opts);

  struct ScrollOptions {
    std::string name{};  // the view: its rectangle clips the content
    Object* parent = nullptr;
    Vec3 at{};
    Vec2 size{480, 640};
    std::string contentName{};  // "": name + "Content"
  };
  struct List {
    Object* object = nullptr;  // the view's object
    ScrollView* view = nullptr;
    Object* content = nullptr;  // grows with its rows; the view starts on it, at the top
  };
  List AddScrollView(const ScrollOptions& opts);
  // Another content of the same view, for a view that switches lists
  // (view->SetContent(...)); it starts empty and shown.
  Object* AddContent(const List& list, const std::string& name);

  struct RowOptions {
    std::string name{};
    float height = 120;
    std::string picture{};      // sprite at the left ("": no picture)
    std::string pictureName{};  // "": name + "Picture"
    std::string label{};        // beside the picture, upper line
    std::string labelName{};    // "": name + "Label"
    std::string value{};        // below the label, in the value colour
    std::string valueName{};    // "": name + "Value"
    std::string buttonName{};   // "": no button
    std::string buttonLabel{};
    std::string buttonTextName{};  // "": buttonName + "Text"
    std::string operation{};       // the button's click
    std::string downOperation{}, upOperation{};  // a held button's press and release
    std::string lockName{};        // "": no lock cover
    std::string lockSprite{};      // "": a fill of the look's lock colour
    bool locked = false;           // whether the cover shows at first
  };
  struct Row {
    Object* object = nullptr;
    Image* picture = nullptr;  // null without one; likewise below
    Text* label = nullptr;
    Text* value = nullptr;
    LabelledButton button;  // all null without a button
    Object* lock = nullptr;  // over the whole row, taking its taps while shown
  };
  // A row below the content's last one, as wide as the view less the gaps; the content grows
  // and its view places it again. Whatever else lies below the content keeps its place from
  // the content's top edge. The label and value objects exist whenever the row has a name
  // or a text for them.
  Row AddRow(Object* content, const RowOptions& opts);
  // An empty slot of that height below the content's last row (a heading, a notice).
  Object* AddSlot(Object* content, const std::string& name, float height);

 private:
  Scene& scene_;
  PanelLook look_;
};

}  // namespace pf
