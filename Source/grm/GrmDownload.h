// Files that rule actions download.
#pragma once

#include <string>

// The folder downloaded files go to (<data>/Engine/GrmDownloads); it holds nothing else.
std::string grmDownloadDir();
// A downloaded file's name reduced to a plain file name of letters, digits, ".", "-" and
// "_" (others become "_"); empty when nothing usable is left.
std::string grmSanitizeFileName(const std::string& name);
