// Objects built from members in any order, and the engine's parsed documents as Qt JSON: the same
// objects as inserting the members one by one, whatever their order and letters, and the same
// winner among members whose keys are equal.
#include <gtest/gtest.h>

#include <QJsonDocument>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "imap/load/ImapLoad.h"
#include "kmm/store/KmmJson.h"

namespace
{

using Json = std::unique_ptr<json_t, ImapJsonDeleter>;

// What inserting the members in the order given makes: the object every order must give.
QJsonObject insertedOneByOne(const std::vector<QString>& keys)
{
    QJsonObject object;
    for (size_t i = 0; i < keys.size(); ++i)
        object.insert(keys[i], qint64(i));
    return object;
}

std::vector<QString> numbered(int count, bool descending)
{
    std::vector<QString> keys;
    for (int i = 0; i < count; ++i)
        keys.push_back(QStringLiteral("k%1").arg(descending ? count - i : i, 6, 10, QLatin1Char('0')));
    return keys;
}

// A JSON text of an object with these (ASCII) keys, member i holding i.
std::string objectText(const std::vector<QString>& keys)
{
    std::string text = "{";
    for (size_t i = 0; i < keys.size(); ++i)
        text += (i ? ",\"" : "\"") + keys[i].toStdString() + "\":" + std::to_string(i);
    return text + "}";
}

TEST(KmmJson, AnyOrderGivesTheObjectOfInsertsOneByOne)
{
    std::vector<QString> shuffled = numbered(500, false);
    std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(7));
    // Letters beyond ASCII order as Qt orders them (UTF-16 units): a private-use letter (U+E000)
    // after a letter beyond 16 bits (a surrogate pair), though its code point is smaller.
    const QString beyond16Bits = QString::fromUtf8("\xF0\x9F\x8E\xAE"); // U+1F3AE
    const QString privateUse = QString::fromUtf8("\xEE\x80\x80"); // U+E000
    const struct {
        const char* what;
        std::vector<QString> keys;
    } cases[] = {
        { "ascending", numbered(500, false) },
        { "descending", numbered(500, true) },
        { "shuffled", shuffled },
        { "letters beyond ASCII",
            { privateUse, beyond16Bits, QStringLiteral("z"), QString::fromUtf8("\xC3\xA9"),
                QString::fromUtf8("\xE4\xB8\xAD"), QStringLiteral("Z"), QString() } },
        { "one member", { QStringLiteral("only") } },
        { "none", {} },
    };
    for (const auto& c : cases) {
        const QJsonObject object = kmmJsonObject(c.keys, [](size_t i) { return QJsonValue(qint64(i)); });
        const QJsonObject expected = insertedOneByOne(c.keys);
        EXPECT_EQ(object, expected) << c.what;
        EXPECT_EQ(object.keys(), expected.keys()) << c.what;
    }
}

TEST(KmmJson, OfEqualKeysTheLaterWins)
{
    const std::vector<QString> keys = { "b", "a", "b", "c", "a" };
    const QJsonObject object = kmmJsonObject(keys, [](size_t i) { return QJsonValue(qint64(i)); });
    EXPECT_EQ(object, (QJsonObject { { "a", 4 }, { "b", 2 }, { "c", 3 } }));
    EXPECT_EQ(object, insertedOneByOne(keys));
}

TEST(KmmJson, TextsByKey)
{
    EXPECT_EQ(kmmJsonTexts({ { "en-US", "Jump" }, { "de-DE", "" }, { "ja", "\xE8\xB7\xB3" } }),
        (QJsonObject { { "de-DE", "" }, { "en-US", "Jump" }, { "ja", QString::fromUtf8("\xE8\xB7\xB3") } }));
    EXPECT_TRUE(kmmJsonTexts({}).isEmpty());
}

// The engine's parser and Qt's agree on every object whatever its order: large objects in
// descending order (as a user file's texts may come) included.
TEST(KmmJson, ParsedObjectsInAnyOrderAsQtReadsThem)
{
    std::vector<QString> shuffled = numbered(3000, false);
    std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(11));
    for (const std::vector<QString>& keys : { numbered(3000, true), numbered(3000, false), shuffled }) {
        const std::string text = R"({"Strings": )" + objectText(keys)
            + R"(, "Nested": {"b": [{"y": 1.5, "x": "t"}], "a": null}})";
        json_error_t error;
        const Json root(imapParseCfgText(text.data(), text.size(), &error));
        ASSERT_TRUE(root) << error.text;
        const QJsonValue converted = kmmJsonFromJansson(root.get());
        EXPECT_EQ(converted, QJsonDocument::fromJson(QByteArray::fromStdString(text)).object());
    }
}

TEST(KmmJson, DuplicateKeysKeepWhatTheEngineReads)
{
    // The parser keeps a key's last value, as Qt's parser does.
    const std::string text = R"({"a": 1, "b": 2, "a": 3})";
    json_error_t error;
    const Json root(imapParseCfgText(text.data(), text.size(), &error));
    ASSERT_TRUE(root) << error.text;
    EXPECT_EQ(kmmJsonFromJansson(root.get()), (QJsonObject { { "a", 3 }, { "b", 2 } }));
    EXPECT_EQ(
        kmmJsonFromJansson(root.get()), QJsonDocument::fromJson(QByteArray::fromStdString(text)).object());

    // Keys the parser never makes but a document built in code may hold: two invalid UTF-8 keys
    // that read as the same replacement letter. The later member wins, in either order.
    for (const bool ffFirst : { true, false }) {
        const Json object(json_object());
        json_object_set_new_nocheck(object.get(), ffFirst ? "\xFF" : "\xFE", json_integer(1));
        json_object_set_new_nocheck(object.get(), ffFirst ? "\xFE" : "\xFF", json_integer(2));
        json_object_set_new_nocheck(object.get(), "z", json_integer(3));
        const QJsonObject converted = kmmJsonFromJansson(object.get()).toObject();
        EXPECT_EQ(converted, (QJsonObject { { QString(QChar(0xFFFD)), 2 }, { "z", 3 } })) << ffFirst;
    }
}

} // namespace
