// Offline converter: translation sheet (tab-separated) -> assets/l10n/ tables.
// Not part of the build; from the repository root, after a build in BUILD:
//   g++ -std=c++20 -I. tools/l10n/ConvertSheet.cpp -o /tmp/convert-sheet \
//       BUILD/libcasetown_game.a BUILD/sdk/libcasetown_sdk.a BUILD/engine/libcasetown_engine.a -lsqlite3 -lpthread
//   /tmp/convert-sheet tools/l10n/translations.tsv assets/l10n
#include <cstdio>

#include "core/EditorLocalizationUtil.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s SHEET.tsv OUT_FOLDER\n", argv[0]);
        return 2;
    }
    return EditorLocalizationUtil::ConvertSheet(argv[1], argv[2]) ? 0 : 1;
}
