// The Android image catalogue and the lookup of an instance's image.
#include "utl/Utl.h"

const UtlAndroidImageList& utlAndroidImages()
{
    // A function-local constant: built on first use, so static initialisers of other
    // modules can read it too.
    // clang-format off
    static const UtlAndroidImageList images = {
        {"Nougat32", false, "Nougat", "Nougat 32-bit", "N32", {"vbox"}, {"aga", "pga"}},
        {"Nougat64", true, "Nougat", "Nougat 64-bit", "N64", {"vbox", "hyperv"}, {"aga", "pga"}},
        {"Pie64", true, "Pie", "Pie 64-bit (Beta)", "P64 (Beta)", {"vbox"}, {"aga"}},
    };
    // clang-format on
    return images;
}

UtlAndroidImageList::const_iterator utlFindImageForInstance(const std::string& instanceName)
{
    const UtlAndroidImageList& images = utlAndroidImages();
    std::string imageName = instanceName.substr(0, instanceName.find('_'));
    for (auto it = images.begin(); it != images.end(); ++it) {
        if (it->imageName == imageName)
            return it;
    }
    return images.end();
}
