#include "commands/diagram_follower.hpp"

#include "commands/zelto.hpp"
#include "diagram/svg_canvas.hpp"
#include "diagram/vector_diagram.hpp"

namespace zelto {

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

}  // namespace zelto
