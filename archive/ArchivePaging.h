#pragma once

#include "platform/Decimal.h"

#include <cmath>

namespace quill {

/// Where the archive is open, and which way it can be paged. A stored position is used as it is,
/// even one that the game would not have written.
class ArchivePaging {
public:
    static constexpr int pageSize = 9;

    ArchivePaging(double position, std::size_t rowCount)
        : counter(position), showsPrevious(position != 0), rowCount(static_cast<double>(rowCount)) {
        showsNext = !isLastPage();
    }

    void pagePlus() {
        counter += pageSize;
        showsPrevious = true;
        showsNext = !isLastPage();
    }

    void pageMinus() {
        counter -= pageSize;
        showsPrevious = counter >= pageSize;
        showsNext = true;
    }

    /// The table index of the page's row, if the table has a row there.
    std::optional<std::size_t> indexOf(int row) const {
        const double index = counter + row;
        if (index < 0 || index >= rowCount || index != std::floor(index))
            return std::nullopt;
        return static_cast<std::size_t>(index);
    }

    std::string label() const {
        return decimal(counter / pageSize + 1) + '/' + decimal(std::ceil(rowCount / pageSize));
    }

    double counter; ///< The table index of the page's first row.
    bool showsPrevious;
    bool showsNext = true;

private:
    bool isLastPage() const { return counter + pageSize >= rowCount; }

    double rowCount;
};

} // namespace quill
