#include "diagram/projection.hpp"

#include <cmath>
#include <numbers>

namespace zelto {

namespace {
constexpr double Pi = std::numbers::pi;
constexpr double Radians = Pi / 180;
}  // namespace

void ViewAngles::Turn(double byAzimuth, double byElevation) {
    azimuth = std::fmod(azimuth + byAzimuth, 360.0);
    if (azimuth < 0) azimuth += 360;
    elevation += byElevation;
    if (elevation > 90) elevation = 90;
    if (elevation < -90) elevation = -90;
}

Projection::Projection(const ViewAngles& view, int components) : plane_(components < 3) {
    const double a = view.azimuth * Radians, e = view.elevation * Radians;
    // Screen right u, screen up v and the direction to the viewer w: an
    // orthonormal frame, so lengths across the screen are true lengths.
    ux_ = -std::sin(a);
    uy_ = std::cos(a);
    vx_ = -std::cos(a) * std::sin(e);
    vy_ = -std::sin(a) * std::sin(e);
    vz_ = std::cos(e);
    wx_ = std::cos(a) * std::cos(e);
    wy_ = std::sin(a) * std::cos(e);
    wz_ = std::sin(e);
}

Projected Projection::operator()(const Vec3& p) const {
    if (plane_) return {p.x, p.y, 0};
    return {ux_ * p.x + uy_ * p.y, vx_ * p.x + vy_ * p.y + vz_ * p.z, wx_ * p.x + wy_ * p.y + wz_ * p.z};
}

}  // namespace zelto
