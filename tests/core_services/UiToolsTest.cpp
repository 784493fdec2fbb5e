/*
 * Checks which template each effect number selects and how debug messages gather on their lines.
 * Setup registers small templates that store their own name as the object's tag, so a test can
 * tell the source even when getEffct gives the object a different name.
 */
#include <string>

#include "core/UiTools.h"
#include "engine/Templates.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "tests/core_services/ServicesFixture.h"

class UiToolsTest : public ServicesTest {
protected:
    UiTools* u = nullptr;
    void SetUp() override {
        ServicesTest::SetUp();
        for (const char* t : {"xian", "upEff", "upEff3", "upEff4", "paoGold_1", "paoGold_2", "paoGold_3", "paoGold_4",
                              "paoGold_5", "paoGold_6"})
            engine().templates().registerTemplate(t, [t](engine::Engine& e, engine::Transform* parent) {
                engine::GameObject* go = e.createObject(t, parent);
                go->setTag(t);  // remembers which template made it
                return go;
            });
        engine::GameObject* go = engine().createObject("uiTools");
        go->transform()->setPosition({3, 4, 0});
        u = go->addComponent<UiTools>();
    }
};

TEST_F(UiToolsTest, EffectsComeFromTheirTemplatesWithTheirNames) {
    // Types 3 and 4 use their own templates but are named upEff. For 31 to 35 the suffix is the
    // type minus 30, while 30 itself takes suffix 6.
    const struct {
        int type;
        const char* templ;
        const char* name;
    } cases[] = {{1, "xian", "xian"},           {2, "upEff", "upEff"},          {3, "upEff3", "upEff"},
                 {4, "upEff4", "upEff"},        {30, "paoGold_6", "paoGold_6"}, {31, "paoGold_1", "paoGold_1"},
                 {32, "paoGold_2", "paoGold_2"}, {33, "paoGold_3", "paoGold_3"}, {34, "paoGold_4", "paoGold_4"},
                 {35, "paoGold_5", "paoGold_5"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        engine::GameObject* go = u->getEffct(c.type);
        ASSERT_NE(go, nullptr);
        EXPECT_EQ(go->tag(), c.templ);
        EXPECT_EQ(go->name(), c.name);
    }
    // These are the numbers just outside 1 to 4 and 30 to 35, plus a negative one.
    for (int type : {0, 5, 29, 36, -1}) EXPECT_EQ(u->getEffct(type), nullptr) << type;
}

TEST_F(UiToolsTest, DebugLinesCollectTheirMessages) {
    engine::Text* lines[9];
    for (int i = 0; i < 9; ++i) {
        lines[i] = engine().createObject("sho" + std::to_string(i + 1))->addComponent<engine::Text>();
        // Message numbers start at 1 and the array at 0, so showTst(9, ...) writes to sho[8].
        u->sho[std::size_t(i)] = lines[i];
    }
    u->showTst(1, "a");
    u->showTst(1, "b");
    u->showTst(9, "z");
    // Numbers 0 and 10 lie just outside the range and must leave all nine lines as they were.
    u->showTst(0, "x");
    u->showTst(10, "x");
    EXPECT_EQ(lines[0]->text(), "ab");
    EXPECT_EQ(lines[8]->text(), "z");
    for (int i = 1; i < 8; ++i) EXPECT_EQ(lines[i]->text(), "");
}
