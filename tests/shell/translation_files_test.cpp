// Every translation file against its English sources: what the code fills in
// or reads from a text stays in the translation, and every character of it
// is one the drawing font holds (the diagram and the pictures draw these
// texts with it).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRawFont>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <algorithm>

#include "qtcanvas/qimage_canvas.hpp"
#include "test_app.hpp"

namespace zelto {
namespace {

// Checks each zelto_*.ts file message by message. ReadMessages turns a file into pairs of source
// and translation, and the test compares the two texts through Placeholders and HasAccessLetter
// and at their edges. It then looks up the translation's characters in the drawing font, whose
// coverage is tested before the first file is read.
struct Message {
    QString source, translation;
};

// A translation goes to the source read last, so it must follow its source in the file; without
// one the text stays empty, which the test reports. A child element inside either text makes
// readElementText raise an XML error, caught at the end.
std::vector<Message> ReadMessages(const QString& path) {
    std::vector<Message> messages;
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == u"source") messages.push_back({xml.readElementText(), {}});
        if (xml.name() == u"translation" && !messages.empty())
            messages.back().translation = xml.readElementText();
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return messages;
}

// Sorted, so a translation may reorder them, while repeats still count: "%2 of %1" and "%1: %2"
// both give %1, %2.
QStringList Placeholders(const QString& text) {
    QStringList found;
    static const QRegularExpression placeholder("%\\d");
    for (auto it = placeholder.globalMatch(text); it.hasNext();) found << it.next().captured();
    found.sort();
    return found;
}

bool HasAccessLetter(const QString& text) { return text.contains(QRegularExpression("&(?!&)")); }

TEST(TranslationFiles, KeepWhatTheCodeFillsInAndDrawWithTheFont) {
    testing::TestApp();
    QFont font = QImageCanvas::DrawingFont();
    font.setFamilies({"Zelto Mono"});
    const QRawFont drawing = QRawFont::fromFont(font);
    ASSERT_TRUE(drawing.isValid());
    ASSERT_TRUE(drawing.supportsCharacter(QChar(0xE4)));
    // A font that the system put in place of Zelto Mono could hold far more characters and let
    // unsuitable texts pass; lacking U+0416 tells the cut font from such a one.
    ASSERT_FALSE(drawing.supportsCharacter(QChar(0x0416))) << "the font is cut";

    const QStringList files = QDir(ZELTO_TRANSLATIONS_DIR).entryList({"zelto_*.ts"});
    ASSERT_GE(files.size(), 3);
    for (const QString& name : files) {
        const auto messages = ReadMessages(QStringLiteral(ZELTO_TRANSLATIONS_DIR "/") + name);
        ASSERT_GT(messages.size(), 100u) << name.toStdString();
        for (const Message& m : messages) {
            const std::string where = name.toStdString() + ": " + m.source.toStdString();
            EXPECT_FALSE(m.translation.isEmpty()) << where;
            EXPECT_EQ(Placeholders(m.translation), Placeholders(m.source)) << where;
            EXPECT_EQ(HasAccessLetter(m.translation), HasAccessLetter(m.source)) << where;
            EXPECT_EQ(m.translation.startsWith('\n'), m.source.startsWith('\n')) << where;
            EXPECT_EQ(m.translation.endsWith(' '), m.source.endsWith(' ')) << where;
            EXPECT_EQ(m.translation.startsWith(' '), m.source.startsWith(' ')) << where;
            for (const QChar c : m.translation)
                EXPECT_TRUE(c == '\n' || drawing.supportsCharacter(c))
                    << where << ": U+" << QString::number(c.unicode(), 16).toStdString();
        }
    }
}

}  // namespace
}  // namespace zelto
