#pragma once

namespace zelto {

struct Vec3 {
    double x = 0, y = 0, z = 0;
    friend bool operator==(const Vec3&, const Vec3&) = default;
};

// A point of the plane of the screen (x to the right, y up) and its depth
// (positive towards the viewer).
struct Projected {
    double x = 0, y = 0, depth = 0;
};

// The direction the three axes are looked at from: turned about the z axis
// by azimuth, then raised by elevation (degrees). Two components are seen
// straight from above, whatever the angles.
struct ViewAngles {
    static constexpr double DefaultAzimuth = 30;
    static constexpr double DefaultElevation = 20;
    double azimuth = DefaultAzimuth;
    double elevation = DefaultElevation;

    // A turn by dragging or by an arrow key (degrees). The azimuth goes round;
    // the elevation stops at straight above and straight below.
    void Turn(double byAzimuth, double byElevation);
    void Reset() { *this = ViewAngles{}; }
    friend bool operator==(const ViewAngles&, const ViewAngles&) = default;
};

// Orthographic projection: x leans towards the viewer and to the left, y to
// the right, z up, at the default angles.
class Projection {
public:
    Projection(const ViewAngles& view, int components);
    Projected operator()(const Vec3& p) const;

private:
    bool plane_;
    double ux_, uy_, vx_, vy_, vz_, wx_, wy_, wz_;
};

}  // namespace zelto
