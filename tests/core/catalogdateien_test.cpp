// The two catalog files as shipped: 91 lines of Windows-1252 text with CR LF,
// the unused lines empty and every other line filled, loadable by the program.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "programm/catalog.h"
#include "testdateien.h"

namespace {

std::filesystem::path catalogdatei(std::string_view name) { return catalogpfad(QUORVEL_QUELLE, name); }

bool unbenutzt(std::size_t zeile) { return zeile == 20 || zeile >= 88; }

class Catalogdatei : public ::testing::TestWithParam<std::string_view> {};

TEST_P(Catalogdatei, CrLfUndWindows1252) {
    const std::string bytes = lies(catalogdatei(GetParam()));
    EXPECT_TRUE(bytes.ends_with("\r\n"));
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\r'), 91);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n')) ADD_FAILURE() << "lone CR at " << i;
        if (b == '\n' && (i == 0 || bytes[i - 1] != '\r')) ADD_FAILURE() << "lone LF at " << i;
        if (b < 0x20 && b != '\r' && b != '\n') ADD_FAILURE() << "control byte at " << i;
        // Bytes that Windows-1252 leaves undefined.
        if (b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D)
            ADD_FAILURE() << "byte " << int(b) << " at " << i;
        // An umlaut saved as UTF-8 (C3 followed by a continuation byte) would
        // show as two wrong characters.
        if (b == 0xC3 && i + 1 < bytes.size() && (static_cast<unsigned char>(bytes[i + 1]) & 0xC0) == 0x80)
            ADD_FAILURE() << "UTF-8 sequence at " << i;
    }
}

TEST_P(Catalogdatei, LaedtAlle91Zeilen) {
    std::array<std::string, kCatalogZeilen> catalog;
    catalog.fill("vorher");
    ASSERT_TRUE(catalogLesen(catalogdatei(GetParam()), catalog));
    for (std::size_t i = 0; i < catalog.size(); ++i) {
        const std::string& text = catalog[i];
        if (unbenutzt(i)) {
            EXPECT_EQ(text, "") << "line " << i;
            continue;
        }
        EXPECT_FALSE(text.empty()) << "line " << i;
        // Messages are put together with blanks and ": " around these lines.
        EXPECT_FALSE(text.starts_with(' ') || text.ends_with(' ')) << "line " << i << ": " << text;
    }
    EXPECT_FALSE(catalog[60].ends_with(':'));
}

INSTANTIATE_TEST_SUITE_P(Beide, Catalogdatei, ::testing::Values(kCatalogDeutsch, kCatalogEnglisch),
                         [](const auto& info) { return std::string(info.param.substr(0, info.param.find('.'))); });

TEST(Catalogdateien, SprachnamenUndUmlauteAlsEinzelbytes) {
    struct Fall {
        std::string_view datei;
        std::size_t zeile;
        std::string text;
    };
    const Fall faelle[] = {
        {kCatalogDeutsch, 1, "Deutsch"},  {kCatalogDeutsch, 2, "Englisch"},
        {kCatalogDeutsch, 15, "\xDC" "ber"}, {kCatalogDeutsch, 62, "lauter"},
        {kCatalogEnglisch, 1, "German"},  {kCatalogEnglisch, 2, "English"},
    };
    for (const Fall& fall : faelle) {
        std::array<std::string, kCatalogZeilen> catalog;
        ASSERT_TRUE(catalogLesen(catalogdatei(fall.datei), catalog));
        EXPECT_EQ(catalog[fall.zeile], fall.text) << fall.datei << " line " << fall.zeile;
    }
}

}  // namespace
