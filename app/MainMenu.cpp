/*
 * Builds the main menu at fixed places on the stage: the title, a wide card for the daily puzzles,
 * smaller cards from a table, the settings row, a footer and the language flag. A choice is a
 * button that hands its StartMode to the shell, which then changes the state. The footer is spaced
 * once, in the constructor, so it closes up after a rating only when the shell builds a new menu.
 */
#include "app/MainMenu.h"

#include "app/AppShell.h"
#include "app/FooterButtons.h"
#include "app/LanguagePicker.h"
#include "app/ShareButton.h"
#include "app/TitleArt.h"
#include "platform/TextField.h"
#include "ui/Badge.h"

namespace quill {
namespace {

// One smaller card. The position is its top left corner on the stage, and num decides both the
// button's name and what a press starts.
struct SmallChoice {
    StartMode num;
    Point position;
    const char* icon;
    Color color;
    const char* title;
    const char* line;
};

constexpr auto smallChoices = std::to_array<SmallChoice>({
    {StartMode::Archive, {20, 344}, "archive", theme::teal, "Archive", "2,066 puzzles"},
    {StartMode::Editor, {202, 344}, "pencil", theme::violet, "Own puzzle", "Your 12 words"},
    {StartMode::Language, {20, 452}, "dice", theme::blue, "Random", "22 languages"},
    {StartMode::Numbers, {202, 452}, "hash", theme::bronze, "Numbers", "Digits to find"},
});

constexpr Rect smallChoiceArea{0, 0, 170, 94};
constexpr Rect dailyArea{20, 254, 352, 73};
constexpr Rect settingsArea{20, 560, 286, 52};
constexpr Rect flagArea{318, 560, 54, 52};
constexpr Rect footerArea{16, 629, 360, 58};

} // namespace

MainMenu::MainMenu(AppShell& root) : root(root) {
    add<TitleArt>();

    auto& daily = addChoice(StartMode::Daily, dailyArea, theme::action.rounded(18));
    daily.add<Icon>(Point{38, 36}, "calendar", white, 30);
    daily.add<TextField>(Rect{72, 13, 230, 26}, "Daily puzzles", TextStyle{Font::Bold, 21, white});
    daily.add<TextField>(Rect{72, 40, 230, 20}, "A new theme every day", TextStyle{Font::Regular, 14, white});
    daily.add<Icon>(Point{324, 36}, "right", white);

    for (const SmallChoice& choice : smallChoices) {
        auto& card = addChoice(choice.num, smallChoiceArea.moved(choice.position.x, choice.position.y),
                               theme::plain.rounded(18));
        card.add<Badge>(Point{32, 29}, choice.icon, choice.color);
        card.add<TextField>(Rect{14, 51, 142, 20}, choice.title, theme::title);
        card.add<TextField>(Rect{14, 70, 142, 18}, choice.line, theme::caption);
    }

    auto& settings = addChoice(StartMode::Settings, settingsArea, theme::plain.rounded(16));
    settings.add<Icon>(Point{30, 26}, "sliders", theme::ink);
    settings.add<TextField>(Rect{56, 0, 200, settingsArea.height}, "Settings", theme::title);

    addFooter();
    // Added last because the picker opens its sheet among its own children, and parts of the menu
    // added later would lie over it.
    add<LanguagePicker>(root.myLang, flagArea).name = "mcLang";
}

// The name follows the mode's number, so Daily is b1 and Settings is b6. The button comes back
// without icon or text, which the caller adds.
Button& MainMenu::addChoice(StartMode num, Rect frame, const theme::Look& look) {
    return add<Button>('b' + std::to_string(static_cast<int>(num)), frame, look, Caption{},
                       [this, num] { root.setMode(num); });
}

void MainMenu::addFooter() {
    const Rect slot{0, 0, footerArea.width / 5, footerArea.height};
    std::vector<Node*> buttons{&add<RateButton>(root, slot), &add<ShareAppButton>(root, slot),
                               &add<MoreGamesButton>(root, slot), &add<OtherGameButton>(root, slot),
                               &add<DeveloperPageButton>(root, slot)};
    // A hidden rate button remains a child of the menu but gives up its place in the row.
    std::erase_if(buttons, [](const Node* button) { return !button->visible(); });

    // Each button is centred in an equal share of the row. Five buttons give a step of 72 and a
    // first x of 16; four give a step of 90 and a first x of 16 + (90 - 72) / 2 = 25.
    const double step = footerArea.width / static_cast<double>(buttons.size());
    double x = footerArea.x + (step - slot.width) / 2;
    for (Node* button : buttons)
        button->moveTo({std::exchange(x, x + step), footerArea.y});
}

} // namespace quill
