// Reading a package's key-mapping file into controls and tracked images. Called with the
// engine lock held (imapLoadCfg takes it).
#pragma once

#include <jansson.h>

#include <memory>
#include <string>

#include "imap/Imap.h"
#include "xpl/XjsonScan.h"

// A file with more schemes, or a scheme with more controls, is refused: no game needs that many,
// and each one costs the engine work while it holds its lock.
constexpr size_t kImapMaxSchemesPerFile = 32;
constexpr size_t kImapMaxControlsPerScheme = 256;
// What a file's text may hold, checked before any parser builds it, so that a file within
// kImapMaxCfgBytes costs a bounded amount of memory whatever its shape. The richest controls in
// use hold 115 values (a MOBA skill) and 12 arrays and objects (a KeyEvent with its events) and
// nest 5 levels below the file's 4; the limits leave each control of the caps above several times
// that, and the file's own metadata room besides.
constexpr size_t kImapCfgContainersPerControl = 64;
constexpr size_t kImapCfgValuesPerControl = 512;
constexpr XjsonLimits kImapCfgJsonLimits { 16,
    1024 + kImapMaxSchemesPerFile* kImapMaxControlsPerScheme* kImapCfgContainersPerControl,
    8192 + kImapMaxSchemesPerFile* kImapMaxControlsPerScheme* kImapCfgValuesPerControl };

// Why the readers of key-mapping files (the engine, whichever scheme is selected, and the
// key-mapping layer) refuse a file: the limits above, checked in one place so that a writer
// refuses first what a reader would, and the user is told which limit.
enum class ImapCfgRefusal {
    None,
    TooLarge, // count: the bytes, over kImapMaxCfgBytes
    TooComplex, // past kImapCfgJsonLimits (detail says where)
    NotJson, // not a JSON text the parser takes
    NotCfg, // no key-mapping document: members missing or of another type, a parser version refused
    TooManySchemes, // count: the schemes, over kImapMaxSchemesPerFile
    TooManyControls, // count: the controls of scheme, over kImapMaxControlsPerScheme
    ControlRefused, // the engine's loader refuses control (an index) of scheme
};
struct ImapCfgVerdict {
    ImapCfgRefusal refusal = ImapCfgRefusal::None;
    size_t count = 0;
    size_t scheme = 0; // index in "ControlSchemes"
    std::string schemeName;
    size_t control = 0; // index in the scheme's "GameControls"
    std::string detail; // for the log
    bool refused() const { return refusal != ImapCfgRefusal::None; }
};
// The readers' verdict on a file's text, found as they would find it: the cap, the JSON limits,
// the parse, the document, the counts, then every control of every scheme built as the engine
// builds it (the engine lock is taken per scheme). Any thread; logs nothing of its own.
ImapCfgVerdict imapCheckCfgText(const char* bytes, size_t size);
// The same of a parsed document (the cap and the JSON limits aside).
ImapCfgVerdict imapCheckCfgRoot(json_t* root);
// Whether the engine loads the document as it is, with the scheme it marks selected (the other
// schemes are not its to refuse until one of them is selected): what imapLoadCfgFromJson takes
// without an error, found without loading. Any thread.
bool imapEngineLoadsCfg(json_t* root);
// The verdict in words for the log ("23 schemes, more than 32"); empty when none.
std::string imapCfgVerdictText(const ImapCfgVerdict& verdict);

// The folder of the default files, with a "/" at the end; user files are in "UserFiles/" below.
std::string imapCfgDir();
// A package name that may become a file name: dot-separated segments of a letter followed by
// letters, digits and underscores.
bool imapIsValidPackageName(const std::string& package);
// The one acceptance rule of a key-mapping file's text, for the engine and the key-mapping layer
// alike (the layer reads the document this gives, never parses the text on its own): the parsed
// document, or null with error filled when the text is refused. The caller owns the root
// (json_decref).
json_t* imapParseCfgText(const char* bytes, size_t size, json_error_t* error);
// Why the text passes kImapCfgJsonLimits ("refused unparsed: it nests deeper ..."), found without
// parsing; empty when it fits. imapParseCfgText refuses such a text with this as its error text.
std::string imapCfgTextProblem(const char* bytes, size_t size);
// The parsed user file, else the default file, else null (both logged at I). The caller owns
// the root (json_decref).
json_t* imapLoadJsonFromFile(const std::string& package);

struct ImapJsonDeleter {
    void operator()(json_t* root) const { json_decref(root); }
};
// A package's file as imapReadCfgFile read and parsed it, for imapLoadCfgRead.
struct ImapCfgFile {
    std::string package;
    bool validName = false;
    std::unique_ptr<json_t, ImapJsonDeleter> root; // null when no file was usable
};
// Reads and parses the package's file without taking the engine lock: a large file takes long
// to parse, and input, image detection and the IPC callers that feed the engine go on meanwhile.
ImapCfgFile imapReadCfgFile(const std::string& package);
// imapLoadCfg of a file read before, under the engine lock. The file stays the caller's: free it
// without the lock, since freeing a large parsed file takes long too. 2 before init.
int imapLoadCfgRead(const ImapCfgFile& file);
// 0, or 22 for a file the engine refuses (what was read before the error stays loaded).
int imapLoadCfgFromJson(json_t* root);
int ImapReadGameControls(json_t* scheme);
int ImapReadImages(json_t* scheme);

// Tracked images.
int ImapLoadImage(json_t* object, int64_t index);
// Withdraws the images from image detection, then frees them. 2 before init, else 0.
int ImapClearImages();
struct ImgdImage;
ImgdImage* ImapGetImageObj(const std::string& id);
