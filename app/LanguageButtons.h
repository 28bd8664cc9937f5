#pragma once

#include "app/LanguageStore.h"
#include "platform/Node.h"

namespace quill {

/// The language buttons `btn1` to `btn22`, for the settings screen and the picker alike.
class LanguageButtons : public Node {
public:
    /// `onChosen` runs after a choice has been stored.
    LanguageButtons(LanguageStore& myLang, double y, double rowStep, Action onChosen = nullptr);

private:
    void chooseLang(LanguageIndex num);
    void initLang(LanguageIndex currentLang);

    LanguageStore& myLang;
    double rowStep;
    Action onChosen;
};

} // namespace quill
