#pragma once

#include "app/Codes.h"
#include "ui/Panel.h"

#include <array>

namespace quill {

class AppShell;
class LoadingMark;
class Tab;

/// The score tables of the root's `gameMode`: all-time, today's and yesterday's.
class ScoreViews : public Panel {
public:
    explicit ScoreViews(AppShell& root);

private:
    /// Which days a table covers.
    enum class Datum { AllTime = 0, Today, Yesterday };

    void loadAll() { chooseTab(Datum::AllTime); }
    void loadToday() { chooseTab(Datum::Today); }
    void loadYesterday() { chooseTab(Datum::Yesterday); }
    void chooseTab(Datum datum);
    void loadTable(LeaderboardMode mode, Datum datum);
    void onResLoad(const std::string& body);
    void removeEntries() { holder.removeChildren(); }

    AppShell& root;
    std::array<Tab*, 3> tabs{};
    Node& holder;
    LoadingMark& mcLoading;
    Request myLoaderRes; ///< Only the latest request is heard, so two tables never merge.
};

} // namespace quill
