#include "commands/diagram_follower.hpp"

#include "commands/zelto.hpp"
#include "diagram/svg_canvas.hpp"
#include "diagram/vector_diagram.hpp"
#include "files/output_file.hpp"

namespace zelto {

namespace {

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
    if (!(scene == scene_)) {
        scene_ = scene;
        changed = true;
    }
    if (!scene_.error)
        lastGood_ = scene_;
    else if (first && zelto_.LastComputed())
        // Opened in the error state: the last computation is the last good drawing there is.
        lastGood_ = SceneOfComputation(zelto_.LastComputed()->done);
    const bool capital = first || zelto_.CapitalComputations() != seenCapital_;
    if (capital) chart_ = zelto_.Chart();
    if (capital || zelto_.Computations() != seenComputations_) {
        tab = zelto_.LastWasCapital() ? DiagramTab::Capital : DiagramTab::Vectors;
        seenComputations_ = zelto_.Computations();
        seenCapital_ = zelto_.CapitalComputations();
        changed = true;
    }
    return changed;
}

void DiagramFollower::Draw(Canvas& canvas, TextWords words) const {
    if (tab == DiagramTab::Capital)
        DrawCapitalChart(canvas, chart_, words);
    else
        DrawVectorDiagram(canvas, scene_, lastGood_, view, words);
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
