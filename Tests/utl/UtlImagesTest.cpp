// The Android image catalogue and the lookup of an instance's image.
#include <gtest/gtest.h>

#include "utl/Utl.h"

namespace
{

using Names = std::vector<std::string>;

// Records are compared by position, so reordering the catalogue fails here as much as changing a
// field does.
TEST(UtlImages, CatalogueRecords)
{
    const struct {
        const char* name;
        bool is64Bit;
        const char* shortName;
        Names hypervisors;
        Names engines;
        // clang-format off
    } expected[] = {
        {"Nougat32", false, "N32", {"vbox"}, {"aga", "pga"}},
        {"Nougat64", true, "N64", {"vbox", "hyperv"}, {"aga", "pga"}},
        {"Pie64", true, "P64 (Beta)", {"vbox"}, {"aga"}},
    };
    // clang-format on
    const UtlAndroidImageList& images = utlAndroidImages();
    // This has to be fatal: the loop below indexes expected by the catalogue's size and would run
    // past its end if the catalogue were longer.
    ASSERT_EQ(images.size(), std::size(expected));
    for (size_t i = 0; i < images.size(); ++i) {
        EXPECT_EQ(images[i].imageName, expected[i].name);
        EXPECT_EQ(images[i].is64Bit, expected[i].is64Bit) << expected[i].name;
        EXPECT_EQ(images[i].shortDisplayName, expected[i].shortName);
        EXPECT_EQ(images[i].supportedHypervisors, expected[i].hypervisors) << expected[i].name;
        EXPECT_EQ(images[i].supportedGraphicsEngines, expected[i].engines) << expected[i].name;
    }
}

// An instance matches when its name is the image name alone or that name followed by an
// underscore; what comes after the underscore is free and may be empty, as in "Pie64_". Case
// counts, and "Nougat64x" finds nothing because no underscore ends the image name.
TEST(UtlImages, InstanceNamesResolveByTheirImagePrefix)
{
    const struct {
        const char* instance;
        const char* image; // null: no record
    } cases[] = {
        { "Nougat64", "Nougat64" },
        { "Nougat64_3", "Nougat64" },
        { "Nougat32_1_2", "Nougat32" },
        { "Pie64_1", "Pie64" },
        { "Pie64_", "Pie64" },
        { "nougat64", nullptr },
        { "Nougat64x", nullptr },
        { "Nougat", nullptr },
        { "Android", nullptr },
        { "_Nougat64", nullptr },
        { "", nullptr },
    };
    for (const auto& c : cases) {
        auto image = utlFindImageForInstance(c.instance);
        if (!c.image) {
            EXPECT_EQ(image, utlAndroidImages().end()) << c.instance;
            continue;
        }
        // Fatal, because the next line dereferences the iterator and the end iterator must not be
        // dereferenced.
        ASSERT_NE(image, utlAndroidImages().end()) << c.instance;
        EXPECT_EQ(image->imageName, c.image) << c.instance;
    }
}

} // namespace
