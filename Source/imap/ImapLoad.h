// Reading a package's key-mapping file into controls and tracked images. Called with the
// engine lock held (imapLoadCfg takes it).
#pragma once

#include <jansson.h>

#include <string>

// Configuration files larger than this are refused before parsing.
constexpr long kImapMaxCfgBytes = 8L << 20;

// The folder of the default files, with a "/" at the end; user files are in "UserFiles/" below.
std::string imapCfgDir();
// A package name that may become a file name: dot-separated segments of a letter followed by
// letters, digits and underscores.
bool imapIsValidPackageName(const std::string& package);
// The parsed user file, else the default file, else null (both logged at I). The caller owns
// the root (json_decref).
json_t* imapLoadJsonFromFile(const std::string& package);
// 0, or 22 for a file the engine refuses (what was read before the error stays loaded).
int imapLoadCfgFromJson(json_t* root);
int ImapReadGameControls(json_t* scheme);
int ImapReadImages(json_t* scheme);

// Tracked images.
int ImapLoadImage(json_t* object, int64_t index);
// Withdraws the images from image detection, then frees them. 2 before init, else 0.
int ImapClearImages();
struct ImapImage;
ImapImage* ImapGetImageObj(const std::string& id);
