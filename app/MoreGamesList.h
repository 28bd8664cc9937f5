#pragma once

#include "app/PromotionStore.h"
#include "platform/Http.h"
#include "platform/Node.h"

namespace quill {

class AppShell;
class LoadingMark;
class McMore;

/// One of the score host's two lists of apps, as a grid of tiles.
class MoreGamesList : public Node {
public:
    MoreGamesList(AppShell& root, McMore& panel);

private:
    void addTypeButton(const char* name, Rect frame, const char* text, const char* num);
    void chooseTyp(const char* num);
    void onResLoad(const std::string& body);

    AppShell& root;
    McMore& panel;
    PromotionStore sopicc; ///< Remembers the chosen list.
    Node& holder;
    LoadingMark& mcLoading;
    Request myLoaderRes;
};

} // namespace quill
