// Fills a name list of a person-name repository from one column of a
// comma-separated text, and writes the repository file back.
//
//   fill_names <repository root> [repository name] [--sex male|female --column N --csv ASSET]
//
// The repository is assets/names/<name>.json (PersonNameRepo by default). Its
// "_csvFile" (a path under assets/), "_loadColumIndex" and "_loadSex" say what
// to load; the options set them first, and they are written back with the
// names. The other list stays as it was. Nothing is written when the column
// gives no name.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/core/Assets.h"
#include "level/PersonNameRepo.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s ROOT [NAME] [--sex male|female --column N --csv ASSET]\n", argv[0]);
        return 2;
    }
    const fs::path root = argv[1];
    std::string name(PersonNameRepo::DefaultName);
    std::optional<Sex> sex;
    std::optional<int> column;
    std::optional<std::string> csv;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--sex" && hasValue) {
            const std::string v = argv[++i];
            if (v != "male" && v != "female") {
                std::fprintf(stderr, "--sex takes male or female, not %s\n", v.c_str());
                return 2;
            }
            sex = v == "female" ? Sex::Female : Sex::Male;
        } else if (arg == "--column" && hasValue) {
            try {
                column = std::stoi(argv[++i]);
            } catch (const std::exception&) {
                std::fprintf(stderr, "--column takes a number\n");
                return 2;
            }
        } else if (arg == "--csv" && hasValue) {
            csv = argv[++i];
        } else if (!arg.starts_with("--")) {
            name = arg;
        } else {
            std::fprintf(stderr, "unknown option %s\n", arg.c_str());
            return 2;
        }
    }

    eng::Assets::SetRoot(root / "assets");
    auto loaded = PersonNameRepo::Load(name);
    if (!loaded) return 1;
    PersonNameRepo repo = *loaded;
    repo.SetLoadSource(sex.value_or(repo.LoadSex()), column.value_or(repo.LoadColumIndex()),
                       csv.value_or(repo.CsvFile()));
    if (repo.LoadNamesFromCsvFile() < 0) return 1;

    const fs::path file = root / "assets" / PersonNameRepo::PathOf(name);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << repo.ToJson().dump(1);
    out.close();
    if (!out) {
        std::fprintf(stderr, "%s could not be written\n", file.string().c_str());
        return 1;
    }
    std::printf("%s: %zu male, %zu female names\n", file.string().c_str(), repo.MaleNames().size(),
                repo.FemaleNames().size());
    return 0;
}
