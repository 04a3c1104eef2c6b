#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "diagram/capital_chart.hpp"
#include "diagram/projection.hpp"
#include "diagram/vector_scene.hpp"
#include "platform/picture_canvas.hpp"
#include "platform/text.hpp"

namespace zelto {

class Canvas;
class Zelto;

enum class DiagramTab { Vectors = 0, Capital = 1 };

// What a file of the drawing holds, by its name's ending (.svg or .png, in
// any case); nothing for another ending.
enum class DiagramFile { Svg, Png };
std::optional<DiagramFile> DiagramFileOf(std::string_view name);

// A picture of DiagramWidth x DiagramHeight to draw a PNG on; null when none
// can be made. Asked for only when a PNG is wanted.
using MakeDiagramPicture = std::function<std::unique_ptr<PictureCanvas>()>;

// What a front end's diagram shows of one calculator: the vector scene (and
// the last good one, greyed in the error state), the capital chart, the view
// and the tab. It looks at the calculator only when asked (Refresh), so a
// closed diagram costs nothing.
class DiagramFollower {
public:
    explicit DiagramFollower(Zelto& zelto) : zelto_(zelto) {}

    // Looks at the calculator again; true when what is shown changed. A new
    // capital computation turns to the chart, a new vector one to the vectors.
    bool Refresh();

    DiagramTab tab = DiagramTab::Vectors;
    ViewAngles view;
    // Back to the first view of what is drawn (Home).
    void Home() { view = firstView_; }

    const VectorScene& Scene() const { return scene_; }
    // What the error state greys: the last result's drawing; null when there is none.
    const VectorScene* LastGood() const { return hasLastGood_ ? &lastGood_ : nullptr; }
    const CapitalSeries& Chart() const { return chart_; }

    void Draw(Canvas& canvas, TextWords words = EnglishWords) const;
    // The drawing of the tab as an SVG document.
    std::string Svg(TextWords words = EnglishWords) const;
    std::string Describe(TextWords words = EnglishWords) const;
    // The words a screen reader is told: Describe as of the last result,
    // operator or error, so that typing a digit says nothing new.
    std::string Spoken(TextWords words = EnglishWords) const;

    // The drawing of the tab as the bytes of such a file: an SVG document,
    // or a PNG drawn on a picture from make; a failure says why.
    Result Encode(DiagramFile kind, const MakeDiagramPicture& make, std::string& bytes,
                  TextWords words = EnglishWords) const;
    // The drawing saved as its name's ending says, through the one checked
    // writer (the picture's own for a PNG); a failure says why.
    Result Save(const std::string& name, const MakeDiagramPicture& make,
                TextWords words = EnglishWords) const;

private:
    Zelto& zelto_;
    VectorScene scene_, lastGood_, viewFor_, spokenScene_;
    bool hasLastGood_ = false;
    ViewAngles firstView_;
    CapitalSeries chart_;
    unsigned long long seenComputations_ = 0, seenCapital_ = 0;
    bool first_ = true;
};

}  // namespace zelto
