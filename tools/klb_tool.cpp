// Builds the profile table file from its CSV source and shows what a table file holds.
//   klb_tool pack profiles.csv kalbor.klb
//   klb_tool dump kalbor.klb

#include "catalogue/table_csv.h"
#include "catalogue/table_format.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

std::optional<std::string> ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        return std::nullopt;
    return content;
}

int Pack(const std::string& csvPath, const std::string& outPath) {
    const std::optional<std::string> text = ReadWholeFile(csvPath);
    if (!text) {
        std::cerr << "klb_tool: cannot read " << csvPath << "\n";
        return 1;
    }
    const ProfileCsv csv = ParseProfileCsv(*text);
    if (!csv.Error.empty()) {
        std::cerr << csvPath << ": " << csv.Error << "\n";
        return 1;
    }
    const PackedTables packed = PackProfiles(csv.Rows);
    if (!packed.Error.empty()) {
        std::cerr << csvPath << ": " << packed.Error << "\n";
        return 1;
    }
    const std::vector<std::uint8_t> bytes = EncodeTableFile(packed.Tables);

    // Write beside the target and rename, so a failed run never leaves half a file.
    const std::string temporary = outPath + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out) {
            std::cerr << "klb_tool: cannot write " << temporary << "\n";
            std::remove(temporary.c_str());
            return 1;
        }
    }
    if (std::rename(temporary.c_str(), outPath.c_str()) != 0) {
        std::cerr << "klb_tool: cannot replace " << outPath << "\n";
        std::remove(temporary.c_str());
        return 1;
    }
    return 0;
}

int Dump(const std::string& path) {
    const std::optional<std::string> content = ReadWholeFile(path);
    if (!content) {
        std::cerr << "klb_tool: cannot read " << path << "\n";
        return 1;
    }
    const std::vector<std::uint8_t> bytes(content->begin(), content->end());
    const DecodedTables decoded = DecodeTableFile(bytes);
    std::cout << DumpTablesCsv(decoded.Tables);
    if (!decoded.Error.empty()) {
        std::cerr << path << ": " << decoded.Error << "\n";
        return 1;
    }
    return 0;
}

int Usage() {
    std::cerr << "usage: klb_tool pack PROFILES.csv OUT.klb\n"
                 "       klb_tool dump FILE.klb\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 3 && args[0] == "pack")
        return Pack(args[1], args[2]);
    if (args.size() == 2 && args[0] == "dump")
        return Dump(args[1]);
    return Usage();
}
