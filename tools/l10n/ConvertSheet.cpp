// Offline converter: translation sheet (tab-separated) -> assets/l10n/ tables.
// Built on request, from the repository root:
//   cmake --build build --target convert_l10n_sheet
//   build/convert_l10n_sheet tools/l10n/translations.tsv assets/l10n
#include <cstdio>

#include "core/EditorLocalizationUtil.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s SHEET.tsv OUT_FOLDER\n", argv[0]);
        return 2;
    }
    return EditorLocalizationUtil::ConvertSheet(argv[1], argv[2]) ? 0 : 1;
}
