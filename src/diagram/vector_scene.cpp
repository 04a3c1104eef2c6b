#include "diagram/vector_scene.hpp"

#include "engine/calculator.hpp"
#include "history/history_entry.hpp"

namespace zelto {

namespace {

Vec3 VecOf(const double (&v)[3]) { return {v[0], v[1], v[2]}; }

bool IsBinary(KeyCode op) {
    switch (op) {
        case KeyCode::Plus:
        case KeyCode::Minus:
        case KeyCode::Times:
        case KeyCode::Divide:
        case KeyCode::ScalarProduct:
        case KeyCode::VectorProduct:
        case KeyCode::Angle: return true;
        default: return false;
    }
}

}  // namespace

VectorScene SceneOfComputation(const Computation& done) {
    VectorScene scene;
    scene.components = done.componentCount;
    scene.operand = VecOf(done.operand);
    scene.entry = VecOf(done.entry);
    scene.result = VecOf(done.result);
    using S = VectorScene::Shows;
    switch (done.kind) {
        case Computation::Kind::Length:
            scene.shows = S::Length;
            scene.number = done.result[1];
            // The length box leaves the fields as they are: its unit arrow is drawn from the entry.
            scene.result = {};
            return scene;
        case Computation::Kind::Normalise:
            scene.shows = S::Normalise;
            scene.number = done.scalar;
            return scene;
        case Computation::Kind::Key: scene.entry = scene.result; return scene;
        case Computation::Kind::Operator: break;
    }
    switch (done.code) {
        case KeyCode::Plus: scene.shows = S::Sum; break;
        case KeyCode::Minus: scene.shows = S::Difference; break;
        case KeyCode::Times: scene.shows = S::Times; break;
        case KeyCode::Divide: scene.shows = S::Divide; break;
        case KeyCode::ScalarProduct: scene.shows = S::ScalarProduct; break;
        case KeyCode::VectorProduct: scene.shows = S::VectorProduct; break;
        case KeyCode::Angle: scene.shows = S::Angle; break;
        default: scene.entry = scene.result; return scene;
    }
    scene.number = done.code == KeyCode::ScalarProduct ? done.result[1]
                   : done.code == KeyCode::Angle       ? done.result[2]
                                                       : done.scalar;
    return scene;
}

VectorScene SceneOfCalculator(const Calculator& calc, const RecentComputation* last, long long keys) {
    const int count = calc.ComponentCount;
    bool current = last && last->done.componentCount == count &&
                   (last->keysBefore == keys || calc.EntryState != EntryTyping);
    for (int i = 0; current && i < count; ++i) current = calc.FieldValue(i) == last->fieldsAfter[i];
    VectorScene scene;
    if (current) {
        scene = SceneOfComputation(last->done);
    } else {
        scene.components = count;
        scene.entry = {calc.FieldValue(0), calc.FieldValue(1), count > 2 ? calc.FieldValue(2) : 0};
        scene.operand = {calc.Operand[0][0], calc.Operand[0][1], count > 2 ? calc.Operand[0][2] : 0};
        scene.pending = calc.PendingOp[0];
        if (IsBinary(scene.pending)) {
            scene.shows = VectorScene::Shows::Pending;
            scene.number = calc.FieldValue(1);
        }
    }
    if (count < 3) scene.operand.z = scene.entry.z = scene.result.z = 0;
    scene.error = calc.EntryState == EntryError;
    return scene;
}

bool ShowsOperand(const VectorScene& scene) {
    using S = VectorScene::Shows;
    return scene.shows != S::Entry && scene.shows != S::Length && scene.shows != S::Normalise;
}

bool ShowsEntryArrow(const VectorScene& scene) {
    using S = VectorScene::Shows;
    if (scene.shows == S::Times || scene.shows == S::Divide) return false;
    if (scene.shows == S::Pending) return scene.pending != KeyCode::Times && scene.pending != KeyCode::Divide;
    return true;
}

std::string VectorText(const Vec3& v, int components) {
    std::string text = "(" + HistoryNumber(v.x) + " ; " + HistoryNumber(v.y);
    if (components > 2) text += " ; " + HistoryNumber(v.z);
    return text + ")";
}

}  // namespace zelto
