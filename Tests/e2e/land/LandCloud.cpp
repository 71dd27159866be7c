// The landing players' cloud: the configuration request's two answers (where the file lies, and
// the file).
#include "land/LandCloud.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace e2e
{

std::string LandCloudAnswer::time() const
{
    // Counts serial minutes from a fixed start, so serial 61 gives "2026-01-01 01:01:00". The
    // zero-padded fields, largest unit first, make text order equal time order, which the
    // interleave test relies on when it compares two times with >.
    const QDateTime first(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC);
    return first.addSecs(60LL * serial).toString("yyyy-MM-dd HH:mm:ss").toStdString();
}

std::vector<std::string> LandCloudAnswer::names() const
{
    std::vector<std::string> names;
    // Numbers start at 1; a schemes of zero or less gives no names, and so an empty ControlSchemes
    // in cfgText().
    for (int i = 1; i <= schemes; ++i)
        names.push_back("Cloud " + std::to_string(serial) + "-" + std::to_string(i));
    // Text order, not number order: "Cloud 4-10" comes before "Cloud 4-2". The interleave test
    // compares this list with names it sorted the same way.
    std::sort(names.begin(), names.end());
    return names;
}

std::string LandCloudAnswer::cfgText() const
{
    QJsonArray schemeList;
    for (const std::string& name : names()) {
        const QJsonObject tap { { "Type", "Tap" }, { "Key", "C" }, { "Key_alt1", "" }, { "X", 50 },
            { "Y", 50 } };
        schemeList.append(QJsonObject { { "Name", QString::fromStdString(name) }, { "BuiltIn", true },
            { "Selected", false }, { "Images", QJsonArray() }, { "GameControls", QJsonArray { tap } } });
    }
    const QJsonObject meta { { "ParserVersion", "17" },
        { "CloudUpdateTimeUTC", QString::fromStdString(time()) } };
    return QJsonDocument(
        QJsonObject { { "MetaData", meta }, { "ControlSchemes", schemeList }, { "Strings", QJsonObject() } })
        .toJson()
        .toStdString();
}

void LandCloud::answer(const LandCloudAnswer& answer)
{
    const std::string file = "/cfg/controls.cfg";
    const QJsonObject where { { "success", true },
        { "cfg_file_url", QJsonObject { { "normal", QString::fromStdString(server_.url(file)) } } } };
    server_.route("/get_cfg_info", { 200, "OK", {}, QJsonDocument(where).toJson() });
    // The text is built here, once per call, so the served file stays as it was at this call.
    server_.route(file, { 200, "OK", {}, QByteArray::fromStdString(answer.cfgText()) });
    // A copy, since callers pass temporaries; the test reads it back through current() to know
    // what a restarted player was offered.
    current_ = answer;
}

} // namespace e2e
