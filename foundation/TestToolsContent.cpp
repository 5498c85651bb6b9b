/*
 * Builds two tester panels in code from small UI helpers. Registration hands one builder per tool
 * to the resource templates; a builder gets the root object, lays out a canvas of named controls
 * under it and adds the tool's component to the root last, once those children exist. No click
 * handlers are attached here.
 */
#include "foundation/TestToolsContent.h"

#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/VeskInGameNationalitySelect.h"
#include "foundation/VeskInGameTimeScaleTool.h"

namespace {
using namespace engine;

// Above the game's own panels.
constexpr int kToolSortOrder = 200;
const glm::vec2 kScreen{1080.0f, 1920.0f};
const glm::vec4 kButtonColour{0.95f, 0.6f, 0.2f, 1.0f};

const std::vector<std::string> kRegionEntries = {"英语", "墨西哥", "菲律宾", "印度尼西亚", "印度",
                                                 "法国", "泰国",   "巴西",   "越南"};

// The cast is unchecked, so go must come from ui::CreateUI, as it does at each call here.
ui::RectTransform* Rect(GameObject* go) { return static_cast<ui::RectTransform*>(go->transform()); }

GameObject* Box(const char* name, Transform* parent, glm::vec2 pos, glm::vec2 size) {
    GameObject* go = ui::CreateUI(name, parent);
    Rect(go)->anchoredPosition = pos;
    Rect(go)->sizeDelta = size;
    return go;
}

// Stretches over its parent, so the text follows the size of the button or dropdown it sits in.
ui::Text* Caption(Transform* parent, const char* name, const std::string& text) {
    GameObject* go = ui::CreateUI(name, parent);
    Rect(go)->StretchToParent();
    auto* t = go->AddComponent<ui::Text>();
    t->text = text;
    t->fontSize = 36;
    t->alignment = ui::TextAnchor::MiddleCenter;
    return t;
}

GameObject* ToolCanvas(GameObject& root, bool dim) {
    GameObject* canvas = ui::CreateUI("Canvas", root.transform());
    Rect(canvas)->sizeDelta = kScreen;
    canvas->AddComponent<ui::Canvas>()->sortingOrder = kToolSortOrder;
    // Black at 70 percent opacity darkens what lies behind; the time-scale tool goes without it,
    // so the game stays visible.
    if (dim) canvas->AddComponent<ui::Image>()->color = {0.0f, 0.0f, 0.0f, 0.7f};
    return canvas;
}

GameObject* TextButton(Transform* parent, const char* name, glm::vec2 pos, glm::vec2 size, const std::string& text) {
    GameObject* go = Box(name, parent, pos, size);
    go->AddComponent<ui::Image>()->color = kButtonColour;
    go->AddComponent<ui::Button>();
    Caption(go->transform(), "Text", text);
    return go;
}

void BuildRegionPicker(GameObject& root) {
    GameObject* canvas = ToolCanvas(root, true);
    GameObject* dropGo = Box("Dropdown", canvas->transform(), {0, 300}, {600, 100});
    dropGo->AddComponent<ui::Image>()->color = {0.9f, 0.9f, 0.9f, 1.0f};
    auto* dropdown = dropGo->AddComponent<ui::Dropdown>();
    dropdown->captionText = Caption(dropGo->transform(), "Label", "");
    dropdown->AddOptions(kRegionEntries);
    // Comes after the caption and the options are set, since it shows the chosen option in that
    // caption.
    dropdown->RefreshShownValue();
    TextButton(canvas->transform(), "button_ok", {0, 0}, {400, 120}, "OK");
    TextButton(canvas->transform(), "button_nonew", {0, -200}, {400, 120}, "跳过新手引导");
    // The template is the test-mode tool.
    root.AddComponent<VeskTools::VeskInGameNationalitySelect>()->isTestMode = true;
}

void BuildTimeScaleTool(GameObject& root) {
    GameObject* canvas = ToolCanvas(root, false);
    TextButton(canvas->transform(), "add", {420, 860}, {160, 100}, "+");
    // The centres are 180 apart and each button is 160 wide, which leaves a gap of 20.
    TextButton(canvas->transform(), "sub", {240, 860}, {160, 100}, "-");
    GameObject* region = Box("region", canvas->transform(), {-300, 860}, {400, 80});
    // The text sits on the box itself rather than on a stretched child, so the 400 by 80 box is
    // its area.
    auto* t = region->AddComponent<ui::Text>();
    t->fontSize = 30;
    root.AddComponent<VeskTools::VeskInGameTimeScaleTool>();
}
} // namespace

void RegisterTestToolsContent() {
    Resources::RegisterTemplate("TestTools/VeskInGameNationalitySelect", BuildRegionPicker);
    Resources::RegisterTemplate("TestTools/VeskInGameTimeScaleTool", BuildTimeScaleTool);
}
