// Fuzzes the game-rule documents: any bytes as the text document and as the rule document
// (split at the first NUL), parsed into a model whose rule sets are then evaluated for a
// launch and an install. Undefined configuration keys, bad patterns and huge counts must be
// dropped, never stop the process.
#include <QByteArray>
#include <QDir>
#include <QJsonDocument>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "FuzzSupport.h"
#include "conf/Conf.h"
#include "grm/Grm.h"
#include "grm/GrmModel.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzsupport::initQuietQt();
    std::string data = fuzzsupport::makeDataDir();
    QDir().mkpath(QString::fromStdString(data));
    std::string conf = data + "tallowmers.conf";
    FILE* file = std::fopen(conf.c_str(), "w");
    if (!file)
        abort();
    std::fputs("wyr.instance.Pie64.fb_width=\"1280\"\nwyr.instance.Pie64.fb_height=\"720\"\n", file);
    std::fclose(file);
    if (confInit(conf, false) != 0 || confSetCurrentInstance("Pie64") != 0)
        abort();
    grmResetForTest("Pie64");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<int>(size));
    int split = bytes.indexOf('\0');
    QByteArray texts = split < 0 ? QByteArray() : bytes.left(split);
    QByteArray rules = split < 0 ? bytes : bytes.mid(split + 1);
    GrmModel model;
    grmParseTranslations(&model, QJsonDocument::fromJson(texts));
    grmParseRequirements(&model, QJsonDocument::fromJson(rules));
    for (const auto& [package, requirement] : model.requirements) {
        for (int kind = 0; kind < 3; ++kind) {
            if (GrmRuleSet* set = requirement->findMatchingRuleSet(kind); set && !set->messageWindow)
                abort();
        }
    }
    return 0;
}
