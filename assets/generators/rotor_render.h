// Small software renderer for screw rotors, shared by the icon and logo
// generators. Rotors are described as signed-distance shapes (a lobed,
// twisted cylinder plus plain cylindrical shafts) and ray-marched with an
// orthographic camera. The result is a grey-level image with a coverage
// mask, supersampled so that silhouettes come out smooth at small sizes.
//
// Camera coordinates: u to the right, v up, w into the picture.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

namespace rotor {

constexpr double kPi = 3.14159265358979323846;

struct Vec3 {
    double x = 0, y = 0, z = 0;
};
inline Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vec3 operator*(Vec3 a, double s) { return {a.x * s, a.y * s, a.z * s}; }
inline double dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec3 cross(Vec3 a, Vec3 b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline Vec3 normalize(Vec3 a)
{
    const double l = std::sqrt(dot(a, a));
    return l > 0 ? a * (1.0 / l) : a;
}

struct Shaft {
    double zBegin, zEnd, radius;
};

// A rotor lies along its own axis z, from zBegin to zEnd. The lobe profile
// is rotated by `twist` radians per unit of length, which makes the lobes
// helical. Male rotors have rounded convex lobes; female rotors have wide
// concave flutes between narrow lands.
struct Rotor {
    Vec3 origin;     // a point on the axis (z = 0), camera coordinates
    Vec3 axis;       // unit axis direction
    Vec3 reference;  // unit vector perpendicular to axis, angle 0 of the profile
    int lobes = 4;
    bool male = true;
    double rootRadius = 0.4;
    double tipRadius = 0.6;
    double twist = 0.0;
    double phase = 0.0;
    double zBegin = 0.0, zEnd = 1.0;
    double endChamfer = 0.0;
    std::vector<Shaft> shafts;

    double distance(Vec3 p) const
    {
        const Vec3 side = cross(axis, reference);
        const Vec3 q = p - origin;
        const double x = dot(q, reference);
        const double y = dot(q, side);
        const double z = dot(q, axis);
        const double r = std::hypot(x, y);

        const double phi = std::atan2(y, x) - twist * z - phase;
        const double u = 0.5 + 0.5 * std::cos(lobes * phi);  // 1 at a lobe (male) / flute (female)
        const double depth = tipRadius - rootRadius;
        const double profile = male ? rootRadius + depth * std::pow(u, 0.45)
                                    : tipRadius - depth * std::pow(u, 0.6);
        // The profile is not an exact distance field; scale down to stay safe.
        double body = (r - profile) * 0.3;
        body = std::max(body, std::max(zBegin - z, z - zEnd));
        if (endChamfer > 0) {
            // Slightly rounded ends so the end faces read as turned edges.
            const double toEnd = std::min(z - zBegin, zEnd - z);
            body = std::max(body, (r - tipRadius + endChamfer - toEnd) * 0.7);
        }
        double d = body;
        for (const Shaft &s : shafts) {
            const double ds = std::max(r - s.radius, std::max(s.zBegin - z, z - s.zEnd));
            d = std::min(d, ds);
        }
        return d;
    }
};

struct Light {
    Vec3 direction = normalize({-0.55, 0.65, -0.55});  // towards the light
    double ambient = 0.22;
    double diffuse = 0.62;
    double specular = 0.38;
    double shininess = 18.0;
    double rimDarkening = 0.35;
};

// Grey level in [0,1] and coverage in [0,1] for each pixel.
struct Render {
    int width = 0, height = 0;
    std::vector<double> grey;
    std::vector<double> coverage;
};

inline double sceneDistance(const std::vector<Rotor> &rotors, Vec3 p, int *which = nullptr)
{
    double best = 1e30;
    for (size_t i = 0; i < rotors.size(); ++i) {
        const double d = rotors[i].distance(p);
        if (d < best) {
            best = d;
            if (which)
                *which = static_cast<int>(i);
        }
    }
    return best;
}

// Pixel (px, py) maps to camera (u, v) = (px - centreX, centreY - py) * unitsPerPixel.
inline Render render(const std::vector<Rotor> &rotors, int width, int height, double centreX,
                     double centreY, double unitsPerPixel, const Light &light, int samples = 4)
{
    Render out;
    out.width = width;
    out.height = height;
    out.grey.assign(size_t(width) * height, 1.0);
    out.coverage.assign(size_t(width) * height, 0.0);

    const Vec3 view{0, 0, 1};
    const double far = 50.0 * unitsPerPixel * std::max(width, height);
    const double eps = 1e-4 * unitsPerPixel * std::max(width, height);
    for (int py = 0; py < height; ++py) {
        for (int px = 0; px < width; ++px) {
            double sumGrey = 0, hits = 0;
            for (int sy = 0; sy < samples; ++sy) {
                for (int sx = 0; sx < samples; ++sx) {
                    const double fx = px + (sx + 0.5) / samples;
                    const double fy = py + (sy + 0.5) / samples;
                    Vec3 p{(fx - centreX) * unitsPerPixel, (centreY - fy) * unitsPerPixel, -far};
                    double travelled = 0;
                    bool hit = false;
                    for (int step = 0; step < 1200 && travelled < 2 * far; ++step) {
                        const double d = sceneDistance(rotors, p);
                        if (d < eps) {
                            hit = true;
                            break;
                        }
                        p.z += d;
                        travelled += d;
                    }
                    if (!hit)
                        continue;
                    const double h = 0.01 * unitsPerPixel;
                    const Vec3 n = normalize({
                        sceneDistance(rotors, p + Vec3{h, 0, 0}) - sceneDistance(rotors, p - Vec3{h, 0, 0}),
                        sceneDistance(rotors, p + Vec3{0, h, 0}) - sceneDistance(rotors, p - Vec3{0, h, 0}),
                        sceneDistance(rotors, p + Vec3{0, 0, h}) - sceneDistance(rotors, p - Vec3{0, 0, h}),
                    });
                    const Vec3 toViewer = view * -1.0;
                    const double lambert = std::max(0.0, dot(n, light.direction));
                    const Vec3 reflected = n * (2 * dot(n, light.direction)) - light.direction;
                    const double spec = std::pow(std::max(0.0, dot(reflected, toViewer)), light.shininess);
                    const double facing = std::max(0.0, dot(n, toViewer));
                    double g = light.ambient + light.diffuse * lambert + light.specular * spec;
                    g *= 1.0 - light.rimDarkening * (1.0 - facing) * (1.0 - facing);
                    sumGrey += std::clamp(g, 0.0, 1.0);
                    hits += 1;
                }
            }
            const size_t i = size_t(py) * width + px;
            const double total = double(samples) * samples;
            out.coverage[i] = hits / total;
            out.grey[i] = hits > 0 ? sumGrey / hits : 1.0;
        }
    }
    return out;
}

// Darkens covered pixels that border the background, giving the shape a
// soft contour line that keeps it legible at icon sizes.
inline void darkenContour(Render &r, double strength)
{
    const std::vector<double> cov = r.coverage;
    auto at = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= r.width || y >= r.height)
            return 0.0;
        return cov[size_t(y) * r.width + x];
    };
    for (int y = 0; y < r.height; ++y) {
        for (int x = 0; x < r.width; ++x) {
            const double c = at(x, y);
            if (c <= 0)
                continue;
            const double open = std::min({at(x - 1, y), at(x + 1, y), at(x, y - 1), at(x, y + 1)});
            const double edge = std::clamp((c - open) * 1.5, 0.0, 1.0);
            double &g = r.grey[size_t(y) * r.width + x];
            g *= 1.0 - strength * edge;
        }
    }
}

// Blends the rendered grey over a background level; returns 0..255 values.
inline std::vector<int> composite(const Render &r, double darkest, double lightest, int background)
{
    std::vector<int> out(r.grey.size());
    for (size_t i = 0; i < out.size(); ++i) {
        const double level = darkest + (lightest - darkest) * r.grey[i];
        const double v = r.coverage[i] * level + (1.0 - r.coverage[i]) * background;
        out[i] = std::clamp(int(std::lround(v)), 0, 255);
    }
    return out;
}

}  // namespace rotor
