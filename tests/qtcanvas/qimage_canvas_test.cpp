#include "qtcanvas/qimage_canvas.hpp"

#include <gtest/gtest.h>

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "clipboard/clipboard_fixture.hpp"
#include "clipboard/pictures.hpp"
#include "support/recording_canvas.hpp"
#include "surface/window_drawing.hpp"

// The system font library keeps its look-up caches until the process ends;
// the leak checker of sanitized builds is told so. Unused in other builds.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }

namespace zelto_clipboard_tests {
namespace {

using zelto::QImageCanvas;

// Pictures drawn by Qt, kept as images.
struct ImageServices : OrderedServices {
    QImage picture;
    std::unique_ptr<zelto::Canvas> CreatePicture(int width, int height) override {
        return std::make_unique<QImageCanvas>(width, height);
    }
    void SetClipboardPicture(std::unique_ptr<zelto::Canvas> canvas) override {
        picture = dynamic_cast<QImageCanvas&>(*canvas).TakeImage();
    }
};

class QImageCanvasTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Fonts need an application object; there is one per process, and it
        // lives until the process ends (destroying it among the statics at exit
        // tears down the font database under Qt's own statics).
        static int argc = 1;
        static char name[] = "clipboard_qimage_canvas_test";
        static char* argv[] = {name, nullptr};
        if (!QGuiApplication::instance()) new QGuiApplication(argc, argv);
    }

    QImageCanvasTest() { calc.SetUp(); }

    static bool Is(const QImage& image, int x, int y, zelto::Rgb c) {
        return image.pixelColor(x, y) == QColor(c.r, c.g, c.b);
    }
    // Whether some pixel of the box [x0, x1] x [y0, y1] has that colour.
    static bool AnyIn(const QImage& image, int x0, int y0, int x1, int y1, zelto::Rgb c) {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                if (Is(image, x, y, c)) return true;
        return false;
    }
    static bool AnyDark(const QImage& image, int x0, int y0, int x1, int y1) {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                if (qGray(image.pixel(x, y)) < 128) return true;
        return false;
    }

    zelto::ProgramValues values;
    ImageServices svc;
    FakeHost host;
    zelto::Calculator calc{values, svc, host};
};

// Whether or not the system has DejaVu Sans Mono, pictures and the window are
// drawn with the compiled-in faces, cut to the characters drawn, and they draw
// those pixel for pixel as the whole DejaVu Sans Mono files do; a character
// beyond the cut (the Cyrillic one) comes from the whole DejaVu Sans Mono.
TEST_F(QImageCanvasTest, DrawsWithTheBundledFontAsTheWholeFileDoes) {
    QFont drawing = QImageCanvas::DrawingFont();
    EXPECT_EQ(QFontInfo(drawing).family(), "Zelto Mono");
    QString whole;
    for (const char* name : {"DejaVuSansMono.ttf", "DejaVuSansMono-Bold.ttf"}) {
        QFile file(QStringLiteral(ZELTO_FONT_DIR "/") + name);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const int id = QFontDatabase::addApplicationFontFromData(file.readAll());
        ASSERT_GE(id, 0);
        whole = QFontDatabase::applicationFontFamilies(id).value(0);
    }
    ASSERT_EQ(whole, "DejaVu Sans Mono");
    const auto draw = [](const QFont& font, const QString& text) {
        QImage image(420, 48, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(font);
        painter.drawText(2, 36, text);
        return image;
    };
    const QString texts[] = {
        "0123456789.-;() Error -0.0000001", "(1 ; 2 ; 3) x (4 ; 5 ; 6) = 3.1415926",
        "Bitte Zahl eingeben: \u00e4\u00f6\u00fc\u00df \u00c4\u00d6\u00dc \u00b0 \u00b7 \u00d7",
        "\u20ac 1/2 \u2014 \u2026 \u2212 |a x b| = 12 e.v. Kn KnL M1", "Datei \u0416.dat"};
    for (int pixels : {12, 15, 16, 22, 36})
        for (bool bold : {false, true}) {
            QFont cut = drawing, reference(whole);
            for (QFont* font : {&cut, &reference}) {
                font->setPixelSize(pixels);
                font->setBold(bold);
                font->setStyleHint(drawing.styleHint());
                font->setHintingPreference(QFont::PreferFullHinting);
            }
            for (const QString& text : texts)
                EXPECT_EQ(draw(cut, text), draw(reference, text))
                    << pixels << " px, bold " << bold << ": " << text.toStdString();
        }
}

TEST_F(QImageCanvasTest, FontIsAboutSevenPixelsACharacter) {
    QImageCanvas canvas(10, 10);
    const int width = canvas.TextWidth("0123456789 +-*/=.(x)");
    EXPECT_NEAR(width / 20.0, 7.0, 0.5);
    EXPECT_EQ(canvas.TextWidth(""), 0);
}

TEST_F(QImageCanvasTest, VectorAndTaskPicturesAreWhiteWithBlueBrackets) {
    for (int i = 0; i < 3; ++i) calc.FieldText[i] = std::to_string(i + 1);
    calc.Operand[0][0] = 1;
    calc.PendingOp[0] = zelto::KeyCode::Plus;
    struct Case {
        zelto::PictureKind kind;
        int width, height;
        int bracketX;  // where the left arch begins, at y 13
    };
    for (const Case& c :
         {Case{zelto::PictureKind::Vector, 75, 70, 9}, Case{zelto::PictureKind::Task, 150, 70, 9}}) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        ASSERT_TRUE(zelto::RenderPicture(calc, c.kind).made);
        const QImage& p = svc.picture;
        EXPECT_EQ(p.width(), c.width);
        EXPECT_EQ(p.height(), c.height);
        EXPECT_TRUE(Is(p, 0, 0, zelto::colours::White));
        EXPECT_TRUE(Is(p, c.width - 1, c.height - 1, zelto::colours::White));
        EXPECT_TRUE(AnyIn(p, c.bracketX - 1, 12, c.bracketX + 1, 14, zelto::colours::Blue));
        EXPECT_TRUE(AnyIn(p, 2, 36, 4, 40, zelto::colours::Blue));  // the arch's outermost part
        EXPECT_TRUE(AnyIn(p, 45, 12, 47, 14, zelto::colours::Blue));
        EXPECT_TRUE(AnyDark(p, 23, 13, 30, 27));  // the "1" in its cell
    }
    EXPECT_TRUE(AnyDark(svc.picture, 60, 31, 67, 46));  // the "+" of the task
}

TEST_F(QImageCanvasTest, AnglePictureHasBlackRules) {
    calc.Operand[0][0] = 1;
    calc.FieldText[0] = "1";
    calc.FieldText[1] = "1";
    ASSERT_TRUE(zelto::RenderPicture(calc, zelto::PictureKind::Angle, {1, std::sqrt(2.0), 1}).made);
    const QImage& p = svc.picture;
    EXPECT_EQ(p.width(), 607);
    EXPECT_EQ(p.height(), 175);
    EXPECT_TRUE(Is(p, 0, 0, zelto::colours::White));
    for (int x : {84, 150, 223}) {  // the bar between the rows, two pixels thick
        EXPECT_TRUE(Is(p, x, 66, zelto::colours::Black)) << x;
        EXPECT_TRUE(Is(p, x, 67, zelto::colours::Black)) << x;
    }
    EXPECT_TRUE(Is(p, 150, 65, zelto::colours::White));
    EXPECT_TRUE(Is(p, 150, 68, zelto::colours::White));
    EXPECT_TRUE(Is(p, 300, 66, zelto::colours::Black));  // the first fraction's rule
    EXPECT_TRUE(Is(p, 87, 100, zelto::colours::Black));  // the left bar of row 1's first column
    EXPECT_TRUE(AnyDark(p, 99, 154, 460, 168));          // the degree line
}

TEST_F(QImageCanvasTest, PaymentTablePictureIsSizedByItsRows) {
    const auto path = std::filesystem::temp_directory_path() / "zelto_clipboard_qimage_table.dat";
    {
        std::ofstream out(path);
        out << "5 2\n5 2 100\n";
    }
    values.ListFileName = path.string();
    const bool made = zelto::RenderPicture(calc, zelto::PictureKind::PaymentTable).made;
    std::filesystem::remove(path);
    ASSERT_TRUE(made);
    const QImage& p = svc.picture;
    EXPECT_EQ(p.width(), 500);
    EXPECT_EQ(p.height(), 18 * 2 + 80);
    EXPECT_TRUE(Is(p, 499, 0, zelto::colours::White));
    EXPECT_TRUE(Is(p, 200, 25, zelto::colours::Black));  // the rule under the head
    EXPECT_TRUE(Is(p, 10, 40, zelto::colours::Black));   // the first vertical line
}

TEST_F(QImageCanvasTest, PrimitivesLandOnTheirPixels) {
    QImageCanvas canvas(40, 30);
    EXPECT_EQ(canvas.Width(), 40);
    EXPECT_EQ(canvas.Height(), 30);
    canvas.FillRect(2, 3, 6, 8, zelto::colours::Red);
    canvas.MoveTo(10, 20);
    canvas.LineTo(30, 20);
    const zelto::Pen previous = canvas.SelectPen(zelto::Pen{true});
    EXPECT_EQ(previous, zelto::Pen{});
    canvas.MoveTo(10, 25);
    canvas.LineTo(30, 25);  // a null pen draws nothing
    const QImage image = canvas.TakeImage();
    canvas.FillRect(0, 0, 40, 30, zelto::colours::Blue);  // after TakeImage: ignored, no crash

    EXPECT_EQ(image.size(), QSize(40, 30));
    EXPECT_TRUE(Is(image, 2, 3, zelto::colours::Red));
    EXPECT_TRUE(Is(image, 5, 7, zelto::colours::Red));
    EXPECT_TRUE(Is(image, 6, 7, zelto::colours::White));  // the right and bottom edges stay
    EXPECT_TRUE(Is(image, 5, 8, zelto::colours::White));
    EXPECT_TRUE(Is(image, 10, 20, zelto::colours::Black));
    EXPECT_TRUE(Is(image, 20, 20, zelto::colours::Black));
    EXPECT_TRUE(Is(image, 20, 21, zelto::colours::White));
    EXPECT_TRUE(Is(image, 20, 25, zelto::colours::White));

    // An image that could not be made reports no size and takes drawing harmlessly.
    QImageCanvas none(0, 10);
    EXPECT_EQ(none.Width(), 0);
    EXPECT_EQ(none.Height(), 0);
    none.DrawText(1, 1, "x");
    none.LineTo(5, 5);
    EXPECT_TRUE(none.TakeImage().isNull());
}

TEST_F(QImageCanvasTest, PolygonsAreFilledAndPatternedPensLeaveGaps) {
    QImageCanvas canvas(60, 30);
    canvas.SelectBrush(zelto::Brush{false, zelto::colours::Green});
    canvas.SelectPen(zelto::Pen{false, zelto::colours::Red, 1});
    canvas.Polygon({{2, 2}, {20, 2}, {20, 20}, {2, 20}});
    // One line each: solid, dashed, dotted.
    const zelto::PenStyle styles[] = {zelto::PenStyle::Solid, zelto::PenStyle::Dashed,
                                      zelto::PenStyle::Dotted};
    for (int i = 0; i < 3; ++i) {
        canvas.SelectPen(zelto::Pen{false, zelto::colours::Black, 1, styles[i]});
        canvas.MoveTo(25, 5 + 8 * i);
        canvas.LineTo(55, 5 + 8 * i);
    }
    const QImage image = canvas.TakeImage();
    EXPECT_TRUE(Is(image, 10, 10, zelto::colours::Green));
    EXPECT_TRUE(Is(image, 2, 10, zelto::colours::Red));
    int inked[3] = {};
    for (int i = 0; i < 3; ++i)
        for (int x = 25; x <= 55; ++x) inked[i] += Is(image, x, 5 + 8 * i, zelto::colours::Black) ? 1 : 0;
    EXPECT_EQ(inked[0], 31);
    EXPECT_LT(inked[1], 31);
    EXPECT_GT(inked[1], 12);  // dashes are longer than their gaps
    EXPECT_LT(inked[2], inked[1]);
    EXPECT_GT(inked[2], 0);
}

TEST_F(QImageCanvasTest, ScaledImagesArePaintedInLogicalPixels) {
    QImage window(680, 500, QImage::Format_RGB32);
    window.setDevicePixelRatio(2.0);
    window.fill(Qt::white);
    QImageCanvas canvas(window);
    EXPECT_EQ(canvas.Width(), 340);
    EXPECT_EQ(canvas.Height(), 250);
    canvas.FillRect(10, 10, 20, 20, zelto::colours::Green);
    const QImage image = canvas.TakeImage();
    EXPECT_TRUE(Is(image, 20, 20, zelto::colours::Green));
    EXPECT_TRUE(Is(image, 39, 39, zelto::colours::Green));
    EXPECT_TRUE(Is(image, 40, 40, zelto::colours::White));
    EXPECT_TRUE(Is(image, 19, 19, zelto::colours::White));

    QImageCanvas own(75, 70, 2.0);
    EXPECT_EQ(own.Width(), 75);
    const QImage picture = own.TakeImage();
    EXPECT_EQ(picture.size(), QSize(150, 140));
    EXPECT_DOUBLE_EQ(picture.devicePixelRatio(), 2.0);
}

TEST_F(QImageCanvasTest, RingsEqualTheirCirclesDrawnOneByOne) {
    QImageCanvas rings(340, 250);
    zelto::PaintRings(rings, 340, 250, 0.1);
    const QImage painted = rings.TakeImage();

    // The same circles, taken from a recording and drawn one by one.
    zelto::testing::RecordingCanvas recording;
    zelto::PaintRings(recording, 340, 250, 0.1);
    QImageCanvas replay(340, 250);
    for (const auto& c : recording.calls) {
        if (c.op == "fill") replay.FillRect(c.a, c.b, c.c, c.d, c.colour);
        if (c.op == "pen") replay.SelectPen(c.pen);
        if (c.op == "brush") replay.SelectBrush(c.brush);
        if (c.op == "ellipse") replay.Ellipse(c.a, c.b, c.c, c.d);
    }
    EXPECT_EQ(painted, replay.TakeImage());

    EXPECT_TRUE(Is(painted, 5, 5, zelto::colours::Green));
    EXPECT_TRUE(Is(painted, 200, 50, zelto::colours::Red));
    EXPECT_TRUE(Is(painted, 300, 10, zelto::colours::Blue));
    EXPECT_TRUE(Is(painted, 339, 249, zelto::colours::Blue));
}

}  // namespace
}  // namespace zelto_clipboard_tests
