#include "commands/diagram_follower.hpp"

#include "commands/zelto.hpp"
#include "diagram/svg_canvas.hpp"
#include "diagram/vector_diagram.hpp"
#include "files/output_file.hpp"

namespace zelto {

namespace {

// The ending must be given in lower case, since only the name's letters A to Z are folded: "A.SVG"
// ends with ".svg". The length test keeps the index from wrapping below zero.
bool EndsWith(std::string_view name, std::string_view ending) {
    if (name.size() < ending.size()) return false;
    for (std::size_t i = 0; i < ending.size(); ++i) {
        const char c = name[name.size() - ending.size() + i];
        if ((c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c) != ending[i]) return false;
    }
    return true;
}

// The drawing on a picture from make; null when none can be made.
std::unique_ptr<PictureCanvas> DrawnPicture(const DiagramFollower& diagram, const MakeDiagramPicture& make,
                                            TextWords words) {
    std::unique_ptr<PictureCanvas> picture = make ? make() : nullptr;
    if (!picture || picture->Width() == 0) return nullptr;
    diagram.Draw(*picture, words);
    return picture;
}

constexpr const char* NoPictureText = ZELTO_TEXT("zelto", "no picture can be made");

}  // namespace

std::optional<DiagramFile> DiagramFileOf(std::string_view name) {
    if (EndsWith(name, ".svg")) return DiagramFile::Svg;
    if (EndsWith(name, ".png")) return DiagramFile::Png;
    return std::nullopt;
}

bool DiagramFollower::Refresh() {
    const bool first = first_;
    bool changed = first;
    first_ = false;
    const VectorScene scene = SceneOfCalculator(zelto_.Calc(), zelto_.LastComputed(), zelto_.Keys());
    const bool errorChanged = scene.error != scene_.error, pendingChanged = scene.pending != scene_.pending;
    if (!(scene == scene_)) {
        scene_ = scene;
        changed = true;
    }
    // The error state greys the drawing of the last result, as the
    // calculator has it: the same whoever looked before, and when.
    hasLastGood_ = scene_.error && zelto_.LastComputed();
    if (hasLastGood_) lastGood_ = SceneOfComputation(zelto_.LastComputed()->done);
    const VectorScene& drawn = hasLastGood_ ? lastGood_ : scene_;
    if (first || !(drawn == viewFor_)) {
        viewFor_ = drawn;
        // A view nobody turned follows the data, as a fresh look would
        // see it; a new vector product is always shown where it is seen.
        const bool untouched = view == firstView_;
        firstView_ = FirstViewOf(drawn);
        if (untouched || drawn.shows == VectorScene::Shows::VectorProduct) view = firstView_;
    }
    const bool capital = first || zelto_.CapitalComputations() != seenCapital_;
    if (capital) {
        chart_ = zelto_.Chart();
        // A list file's reading ends in the field's value; a cut trace does not show it.
        const RecentComputation* last = zelto_.LastComputed();
        if (chart_.source == CapitalSeries::Source::ListFile && last &&
            last->done.kind == Computation::Kind::Key && last->done.code == KeyCode::ListFile &&
            zelto_.Calc().EntryState != EntryError) {
            chart_.ended = true;
            chart_.end = last->done.result[0];
        }
    }
    const bool computed = capital || zelto_.Computations() != seenComputations_;
    if (computed) {
        tab = zelto_.LastWasCapital() ? DiagramTab::Capital : DiagramTab::Vectors;
        seenComputations_ = zelto_.Computations();
        seenCapital_ = zelto_.CapitalComputations();
        changed = true;
    }
    // The words are said again for a result, an operator or the error, not for every digit typed.
    if (first || computed || errorChanged || pendingChanged) spokenScene_ = scene_;
    return changed;
}

void DiagramFollower::Draw(Canvas& canvas, TextWords words) const {
    if (tab == DiagramTab::Capital)
        DrawCapitalChart(canvas, chart_, words);
    else
        DrawVectorDiagram(canvas, scene_, LastGood(), view, words);
}

std::string DiagramFollower::Svg(TextWords words) const {
    SvgCanvas canvas(DiagramWidth, DiagramHeight);
    Draw(canvas, words);
    return canvas.Document();
}

std::string DiagramFollower::Describe(TextWords words) const {
    return tab == DiagramTab::Capital ? DescribeCapitalChart(chart_, words)
                                      : DescribeVectorScene(scene_, words);
}

std::string DiagramFollower::Spoken(TextWords words) const {
    return tab == DiagramTab::Capital ? DescribeCapitalChart(chart_, words)
                                      : DescribeVectorScene(spokenScene_, words);
}

Result DiagramFollower::Encode(DiagramFile kind, const MakeDiagramPicture& make, std::string& bytes,
                               TextWords words) const {
    if (kind == DiagramFile::Svg) {
        bytes = Svg(words);
        return {};
    }
    const std::unique_ptr<PictureCanvas> picture = DrawnPicture(*this, make, words);
    return picture ? picture->EncodePng(bytes) : Result::Failure(NoPictureText);
}

Result DiagramFollower::Save(const std::string& name, const MakeDiagramPicture& make, TextWords words) const {
    const std::optional<DiagramFile> kind = DiagramFileOf(name);
    if (!kind) return Result::Failure(ZELTO_TEXT("zelto", "the name ends neither in .svg nor in .png"));
    if (*kind == DiagramFile::Svg) return WriteFileAtomically(name, Svg(words));
    const std::unique_ptr<PictureCanvas> picture = DrawnPicture(*this, make, words);
    return picture ? picture->SavePng(name) : Result::Failure(NoPictureText);
}

}  // namespace zelto
