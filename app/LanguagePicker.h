#pragma once

#include "app/LanguageStore.h"
#include "platform/Node.h"

namespace quill {

/// The current language's flag, which opens into the choice of all languages.
class LanguagePicker : public Node {
public:
    LanguagePicker(LanguageStore& myLang, Rect flagArea);

private:
    enum class Face { Flag = 1, Choice };

    void initFlag(LanguageIndex index);
    void open();
    void exitMe() { initFlag(myLang.currentLang()); }
    bool keyDown(const KeyPress& press) override;

    LanguageStore& myLang;
    Rect flagArea;
    Face face = Face::Flag;
};

} // namespace quill
