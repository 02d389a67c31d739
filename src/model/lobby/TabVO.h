#pragma once

#include <string>
#include <vector>

namespace rummy::core {
class Xml;
}

namespace rummy::model {

/// The title of one column of a list.
struct ListHeaderItemVO {
    std::string title;
    std::string align = "left";
    /// The row field that the column shows.
    std::string varName;
    /// Widths and positions, in portrait and in landscape.
    double pWidth = 0;
    double lWidth = 0;
    double px = 0;
    double py = 0;
    double lx = 0;
    double ly = 0;

    /// Reads one `header` element of the configuration.
    static ListHeaderItemVO read(const core::Xml& header);
};

/// One main tab of the lobby.
struct TabVO {
    std::string tabName;
    std::vector<std::string> subTabs;
    std::vector<ListHeaderItemVO> headers;
};

} // namespace rummy::model
