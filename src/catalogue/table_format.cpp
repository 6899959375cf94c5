#include "catalogue/table_format.h"

std::vector<std::uint8_t> EncodeTableFile(const std::vector<RawTable>& tables) {
    std::vector<std::uint8_t> bytes;
    bytes.push_back(static_cast<std::uint8_t>(tables.size()));
    for (const RawTable& table : tables) {
        for (std::size_t i = 0; i < 3; ++i)
            bytes.push_back(i < table.Name.size() ? static_cast<std::uint8_t>(table.Name[i]) : 0);
        bytes.push_back(static_cast<std::uint8_t>(table.Rows.size()));
        bytes.insert(bytes.end(), table.Widths.begin(), table.Widths.end());
        bytes.insert(bytes.end(), table.Exponents.begin(), table.Exponents.end());
        for (const auto& row : table.Rows) {
            for (std::size_t field = 0; field < 8; ++field) {
                for (unsigned byte = 0; byte < table.Widths[field]; ++byte)
                    bytes.push_back(static_cast<std::uint8_t>(row[field] >> (8 * byte)));
            }
        }
    }
    return bytes;
}
