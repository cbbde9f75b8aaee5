/*
 * Combines and measures triangle geometry on the CPU and keeps the figures a mesh still needs once
 * that geometry is dropped. Transformed and Merge both run Append on an empty result, while
 * FlatShaded rebuilds its input corner by corner. A Mesh takes over finished data and runs Measure
 * at once, as it must after each replacement.
 */
#include "engine/render/Mesh.h"

#include <limits>

namespace engine {

// Without a submesh list `i` is ignored and the whole index range returned; otherwise at() throws
// for an index out of range.
SubMesh MeshData::GetSubMesh(int i) const {
    if (submeshes.empty()) return {0, static_cast<uint32_t>(indices.size())};
    return submeshes.at(static_cast<size_t>(i));
}

Bounds MeshData::CalculateBounds() const {
    if (vertices.empty()) return {};
    // Inverted infinities let the first vertex set both corners. For x from -1 to 3 the centre is
    // 1 and the half-size 2.
    float inf = std::numeric_limits<float>::infinity();
    Vector3 lo{inf, inf, inf}, hi{-inf, -inf, -inf};
    for (const Vertex& v : vertices) {
        lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y), std::min(lo.z, v.position.z)};
        hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y), std::max(hi.z, v.position.z)};
    }
    return {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}

void MeshData::Append(const MeshData& part, const Matrix4& placement, bool newSubMesh) {
    Matrix4 normalMatrix = placement.Inverse().Transposed();
    Vector3 c0{placement.at(0, 0), placement.at(1, 0), placement.at(2, 0)};
    Vector3 c1{placement.at(0, 1), placement.at(1, 1), placement.at(2, 1)};
    Vector3 c2{placement.at(0, 2), placement.at(1, 2), placement.at(2, 2)};
    // This triple product is the determinant of the 3x3 part. Scale (-1, 1, 1) gives -1, so with
    // base 10 the triangle 0, 1, 2 is stored as 10, 12, 11.
    bool mirrored = Dot(Cross(c0, c1), c2) < 0;

    // Indices added before any submesh list existed need a range first, or no submesh would cover
    // them. With 36 present and 6 added, the ranges become {0, 36} and {36, 6}.
    if (newSubMesh && submeshes.empty() && !indices.empty())
        submeshes.push_back({0, static_cast<uint32_t>(indices.size())});
    uint32_t base = static_cast<uint32_t>(vertices.size());
    uint32_t firstIndex = static_cast<uint32_t>(indices.size());
    vertices.reserve(vertices.size() + part.vertices.size());
    for (const Vertex& v : part.vertices) {
        Vertex out = v;
        out.position = placement.MultiplyPoint3x4(v.position);
        out.normal = normalMatrix.MultiplyVector(v.normal).normalized();
        vertices.push_back(out);
    }
    indices.reserve(indices.size() + part.indices.size());
    for (size_t i = 0; i + 2 < part.indices.size(); i += 3) {
        uint32_t a = part.indices[i] + base, b = part.indices[i + 1] + base, c = part.indices[i + 2] + base;
        if (mirrored) std::swap(b, c);
        indices.insert(indices.end(), {a, b, c});
    }
    uint32_t added = static_cast<uint32_t>(indices.size()) - firstIndex;
    if (newSubMesh) {
        submeshes.push_back({firstIndex, added});
    } else if (!submeshes.empty()) {
        submeshes.back().indexCount += added;  // the part joins the last submesh
    }
}

MeshData& MeshData::SetColor(Color c) {
    for (Vertex& v : vertices) v.color = c;
    return *this;
}

MeshData& MeshData::ScaleUv(Vector2 scale) {
    for (Vertex& v : vertices) v.uv = {v.uv.x * scale.x, v.uv.y * scale.y};
    return *this;
}

MeshData Transformed(const MeshData& part, const Matrix4& placement) {
    MeshData out;
    out.Append(part, placement);
    return out;
}

// Append ignores the parts' own submesh lists, so the result is a single submesh 0.
MeshData Merge(const std::vector<MeshData>& parts) {
    MeshData out;
    for (const MeshData& p : parts) out.Append(p);
    return out;
}

MeshData FlatShaded(const MeshData& smooth) {
    MeshData out;
    out.vertices.reserve(smooth.indices.size());
    out.indices.reserve(smooth.indices.size());
    for (size_t i = 0; i + 2 < smooth.indices.size(); i += 3) {
        Vertex a = smooth.vertices[smooth.indices[i]];
        Vertex b = smooth.vertices[smooth.indices[i + 1]];
        Vertex c = smooth.vertices[smooth.indices[i + 2]];
        Vector3 n = Cross(b.position - a.position, c.position - a.position).normalized();
        if (n.sqrMagnitude() == 0) n = a.normal;  // degenerate: keep what it had
        a.normal = b.normal = c.normal = n;
        // Each triangle writes three new vertices and three indices, so index slot k simply holds
        // k and the copied submesh ranges still fit.
        uint32_t base = static_cast<uint32_t>(out.vertices.size());
        out.vertices.insert(out.vertices.end(), {a, b, c});
        out.indices.insert(out.indices.end(), {base, base + 1, base + 2});
    }
    out.submeshes = smooth.submeshes;  // index ranges keep their places
    return out;
}

Mesh::Mesh(MeshData data, std::string name) : data_(std::move(data)), name_(std::move(name)) { Measure(); }

void Mesh::Measure() {
    bounds_ = data_.CalculateBounds();
    indexCount_ = static_cast<uint32_t>(data_.indices.size());
    ranges_.clear();
    for (int i = 0; i < data_.subMeshCount(); ++i) ranges_.push_back(data_.GetSubMesh(i));
}

// Swapping with empty temporaries frees the memory, which clear() would keep. Measure must not run
// here, as it would wipe the bounds and ranges.
void Mesh::DropData() {
    std::vector<SubMesh>().swap(data_.submeshes);
    std::vector<Vertex>().swap(data_.vertices);
    std::vector<uint32_t>().swap(data_.indices);
    dropped_ = true;
}

Mesh::~Mesh() { gpu::Release(gpu_); }

std::shared_ptr<Mesh> Mesh::Create(MeshData data, std::string name) {
    return std::make_shared<Mesh>(std::move(data), std::move(name));
}

void Mesh::SetData(MeshData data) {
    data_ = std::move(data);
    dropped_ = false;
    Measure();
    ++version_;
}

}  // namespace engine
