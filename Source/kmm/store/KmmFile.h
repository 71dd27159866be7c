// The key-mapping file (.cfg) as JSON: the document with its schemes and images, and the
// control records, read into the model and written from it.
//
// Reading is strict: any absent required member or any member of another JSON type rejects
// the whole document (logged under KMM); there is no partial result. What the engine reads as
// optional is optional here too, with the engine's default (a scheme's BuiltIn and Selected,
// the texts, alternative keys, positions), so that both read the same files alike. Members this layer does
// not model are kept in the objects' fileObject and written back. Neither direction takes a
// lock: reading touches only what it creates; writing changes the configuration it writes
// (every scheme's Selected, hasGamepadBindings) and must not run while another thread uses it.
#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <memory>

#include "kmm/model/KmmModel.h"

// The configuration of a whole file or download, or null. With versionFlag, once reading got
// past "CloudUpdateTimeUTC", *versionFlag tells whether "ParserVersion" is at least 16 (text
// that is not a decimal integer counts as 0). `package` of the result stays empty.
std::shared_ptr<KmmCfg> kmmCfgFromJsonDoc(const QJsonDocument& document, bool* versionFlag = nullptr);
// 0 with *document holding the root object; otherwise the first failing control's result, and
// *document is left as it was.
int kmmCfgToJsonDoc(const std::shared_ptr<KmmCfg>& cfg, QJsonDocument* document);
// The file's text: kmmCfgToJsonDoc as UTF-8, members sorted by name, four blanks a level.
int kmmCfgToJsonText(const std::shared_ptr<KmmCfg>& cfg, QByteArray* text);

// One record of "GameControls": a new control owned by the caller (owner `cfg`), or null
// (logged). The scheme is touched only through hasGamepadBindings.
KmmControl* kmmControlFromJsonObj(
    const QJsonObject& record, const std::shared_ptr<KmmCfg>& cfg, const std::shared_ptr<KmmScheme>& scheme);
// Fills *record from the control (over the record it was read from): 0, or -1 (logged) for a
// type id outside the table.
int kmmControlToJsonObj(
    const KmmControl* control, QJsonObject* record, const std::shared_ptr<KmmScheme>& scheme);
