#pragma once

#include <string>

#include "diagram/projection.hpp"
#include "diagram/vector_scene.hpp"
#include "platform/canvas.hpp"
#include "platform/text.hpp"
#include "platform/translatable.hpp"

namespace zelto {

// The size the front ends give the diagram and the chart, in pixels.
inline constexpr int DiagramWidth = 480;
inline constexpr int DiagramHeight = 400;

// Arrows shorter than this on the canvas are drawn this long, in their
// direction, and the diagram says that it is not to scale.
inline constexpr int MinArrowPixels = 12;

// How the arrows and lines of the diagram are told apart: by colour (the
// Okabe-Ito set, readable with red-green colour blindness), by line style
// (readable in greyscale) and by their label.
namespace diagram_ink {
inline constexpr Rgb Operand{0, 114, 178};     // blue, solid
inline constexpr Rgb Entry{213, 94, 0};        // vermillion, dashed
inline constexpr Rgb Result{0, 0, 0};          // black, solid and wider
inline constexpr Rgb Helper{110, 110, 110};    // grey, dotted: parallelogram sides, unit circle
inline constexpr Rgb Projection{0, 158, 115};  // bluish green: the projection of b on a
inline constexpr Rgb Arc{204, 121, 167};       // reddish purple: the angle
inline constexpr Rgb Area{214, 236, 228};      // the parallelogram of the vector product
inline constexpr Rgb Axis{80, 80, 80};
}  // namespace diagram_ink

// What the diagram notes above the drawing: patterns of the Text values it
// hands to the front end's words.
namespace diagram_text {
inline constexpr const char* ZeroOperand = ZELTO_TEXT("zelto", "a is the zero vector");
inline constexpr const char* ZeroEntry = ZELTO_TEXT("zelto", "b is the zero vector");
inline constexpr const char* ZeroResult = ZELTO_TEXT("zelto", "the result is the zero vector");
inline constexpr const char* Parallel = ZELTO_TEXT("zelto", "parallel vectors: the vector product is zero");
inline constexpr const char* NotToScale =
    ZELTO_TEXT("zelto", "not to scale: arrows shorter than %1 pixels drawn longer");
inline constexpr const char* Scale = ZELTO_TEXT("zelto", "one tick: %1");
inline constexpr const char* NoResult =
    ZELTO_TEXT("zelto", "Error: no result (the last good diagram in grey)");
inline constexpr const char* NoProjection = ZELTO_TEXT("zelto", "a is the zero vector: no projection");
inline constexpr const char* Area = ZELTO_TEXT("zelto", "area of the parallelogram = |a x b| = %1");
inline constexpr const char* Operand = ZELTO_TEXT("zelto", "a  operand %1");
inline constexpr const char* Entry = ZELTO_TEXT("zelto", "b  entry %1");
inline constexpr const char* Number = ZELTO_TEXT("zelto", "b  number %1");
inline constexpr const char* Pending = ZELTO_TEXT("zelto", "pending operator %1");
inline constexpr const char* Sum = ZELTO_TEXT("zelto", "a + b = %1");
inline constexpr const char* Difference = ZELTO_TEXT("zelto", "a - b = %1");
inline constexpr const char* Times = ZELTO_TEXT("zelto", "a * %1 = %2");
inline constexpr const char* Divide = ZELTO_TEXT("zelto", "a / %1 = %2");
// The scalar product as the projection's signed length times |a|.
inline constexpr const char* ScalarProduct = ZELTO_TEXT("zelto", "a·b = |a| · %1 = %2");
inline constexpr const char* VectorProduct = ZELTO_TEXT("zelto", "a x b = %1");
inline constexpr const char* Angle = ZELTO_TEXT("zelto", "angle = %1 degrees");
inline constexpr const char* Length = ZELTO_TEXT("zelto", "|b| = %1 (unit vector on the unit circle)");
inline constexpr const char* LengthSphere = ZELTO_TEXT("zelto", "|b| = %1 (unit vector on the unit sphere)");
inline constexpr const char* NoDirection = ZELTO_TEXT("zelto", "|b| = 0: the zero vector has no direction");
inline constexpr const char* PlaneVectorProduct =
    ZELTO_TEXT("zelto", "the vector product needs three components: nothing to draw");
inline constexpr const char* UnitCircle = ZELTO_TEXT("zelto", "unit circle");
inline constexpr const char* UnitSphere = ZELTO_TEXT("zelto", "unit sphere");
inline constexpr const char* AreaLabel = ZELTO_TEXT("zelto", "area %1");
inline constexpr const char* NoResultAlone = ZELTO_TEXT("zelto", "Error: no result");
inline constexpr const char* Normalise = ZELTO_TEXT("zelto", "b / |b| = %1");
}  // namespace diagram_text

// The vector diagram of a scene at a view. In the error state the last good
// scene (null: none) is drawn in grey under the note that there is no result.
void DrawVectorDiagram(Canvas& canvas, const VectorScene& scene, const VectorScene* lastGood,
                       const ViewAngles& view, TextWords words = EnglishWords);

// The first view of a scene: for a vector product one that shows the
// parallelogram and its normal both at a slant; else the default.
ViewAngles FirstViewOf(const VectorScene& scene);

// The diagram in words, for screen readers: "operand (1 ; 0 ; 0), entry
// (0 ; 1 ; 0), angle 90 degrees".
std::string DescribeVectorScene(const VectorScene& scene, TextWords words = EnglishWords);

}  // namespace zelto
