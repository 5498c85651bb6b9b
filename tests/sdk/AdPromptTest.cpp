/*
 * Clicks through the advert prompt as a player would and checks who gets the answer. Pressing an
 * opener brings up one shared prompt object under the canvas; its ok and non buttons send true or
 * false to the CallBack of the opener pressed last, and the prompt is then deactivated. The
 * fixture registers the interface content and builds a fresh canvas for each test.
 */
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Press.h"
#include "engine/ui/RectTransform.h"
#include "sdk/OpenAD.h"
#include "sdk/SdkUiContent.h"
#include "tests/support/EngineTest.h"

namespace {

class AdPromptTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterSdkUiContent();
        canvas = engine::ui::CreateUI("Canvas");
        canvas->AddComponent<engine::ui::Canvas>();
    }
    OpenAD* AddOpener(const char* name, float x) {
        engine::GameObject* go = engine::ui::CreateUI(name, canvas->transform());
        static_cast<engine::ui::RectTransform*>(go->transform())->anchoredPosition = glm::vec2(x, 700.0f);
        go->AddComponent<engine::ui::Image>();
        auto* button = go->AddComponent<engine::ui::Button>();
        // An earlier listener is replaced by the prompt opener.
        button->onClick.AddListener([this] { ++strayClicks; });
        return go->AddComponent<OpenAD>();
    }
    // Looks the prompt up by path on each call. The result is null before the first opening and
    // also while the prompt is closed, so a test that inspects the closed prompt has to keep the
    // pointer from earlier.
    engine::GameObject* Prompt() const { return engine::GameObject::Find("Canvas/ADUI(Clone)"); }

    engine::GameObject* canvas = nullptr;
    int strayClicks = 0;
};

TEST_F(AdPromptTest, AnswersGoToTheButtonThatOpenedTheSharedPrompt) {
    OpenAD* first = AddOpener("first", -300.0f);
    OpenAD* second = AddOpener("second", 300.0f);
    std::vector<bool> firstAnswers, secondAnswers;
    first->CallBack = [&](bool yes) { firstAnswers.push_back(yes); };
    second->CallBack = [&](bool yes) { secondAnswers.push_back(yes); };

    engine::ui::Press("Canvas/first");
    ASSERT_NE(Prompt(), nullptr);
    engine::GameObject* prompt = Prompt();
    auto* rt = static_cast<engine::ui::RectTransform*>(prompt->transform());
    EXPECT_EQ(glm::vec2(rt->sizeDelta), glm::vec2(0.0f));
    EXPECT_EQ(prompt->transform()->localScale(), glm::vec3(1.0f));
    engine::ui::Press("Canvas/ADUI(Clone)/ok");
    EXPECT_EQ(firstAnswers, std::vector<bool>{true});
    EXPECT_FALSE(prompt->activeSelf());

    // The same prompt object, rebound to the second button.
    engine::ui::Press("Canvas/second");
    EXPECT_EQ(Prompt(), prompt);
    engine::ui::Press("Canvas/ADUI(Clone)/non");
    EXPECT_EQ(firstAnswers, std::vector<bool>{true});
    EXPECT_EQ(secondAnswers, std::vector<bool>{false});
    EXPECT_FALSE(prompt->activeSelf());
    EXPECT_EQ(strayClicks, 0);
    // Two openers and one prompt make three; a second prompt made for the second button would give
    // four.
    EXPECT_EQ(canvas->transform()->childCount(), 3);
}

TEST_F(AdPromptTest, WithoutACallbackOrOnceTheOpenerIsGoneThePromptOnlyCloses) {
    OpenAD* opener = AddOpener("open", 0.0f);
    engine::ui::Press("Canvas/open");
    engine::ui::Press("Canvas/ADUI(Clone)/ok");
    EXPECT_FALSE(Prompt());

    int calls = 0;
    opener->CallBack = [&](bool) { ++calls; };
    engine::ui::Press("Canvas/open");
    // The prompt is open and bound to this opener when it is destroyed. The frame after it lets
    // the destruction finish before ok is pressed.
    engine::Object::Destroy(opener->gameObject());
    Step();
    engine::ui::Press("Canvas/ADUI(Clone)/ok");
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(Prompt());
}

} // namespace
