#pragma once
// Geometry made in code. MeshData is a plain value to build and compose
// models with; Mesh is the shared, drawable asset made from it (uploaded to
// the GPU lazily on first draw, released with the Mesh).
//
// Winding: a triangle (a, b, c) faces the side Cross(b - a, c - a) points to.
// Seen from that side it runs clockwise on screen (y up, x right, z away).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/GpuHandles.h"
#include "engine/render/Matrix4.h"

namespace engine {

struct Vertex {
    Vector3 position;
    Vector3 normal;
    Vector2 uv;
    Color color = Color::white();
};

// A range of indices drawn with one material of a MeshRenderer.
struct SubMesh {
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

struct MeshData {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;   // triangles
    std::vector<SubMesh> submeshes;  // empty: every index is submesh 0

    int triangleCount() const { return static_cast<int>(indices.size() / 3); }
    int subMeshCount() const { return submeshes.empty() ? 1 : static_cast<int>(submeshes.size()); }
    SubMesh GetSubMesh(int i) const;
    Bounds CalculateBounds() const;

    // Adds a part placed by `placement`. Normals follow the inverse transpose
    // and a mirroring placement (negative determinant) flips the winding so
    // that the part still faces outwards. With `newSubMesh` the part becomes
    // a submesh of its own (drawn with its own material).
    void Append(const MeshData& part, const Matrix4& placement = Matrix4::Identity(),
                bool newSubMesh = false);
    // Paints every vertex (vertex colours multiply the material's colour).
    MeshData& SetColor(Color c);
    // Multiplies every uv by `scale` (tiling textures on big planes).
    MeshData& ScaleUv(Vector2 scale);
};

// The parts placed, as one piece (each part may carry its own colour).
MeshData Transformed(const MeshData& part, const Matrix4& placement);
MeshData Merge(const std::vector<MeshData>& parts);
// One vertex per triangle corner with the face normal: the faceted low-poly look.
MeshData FlatShaded(const MeshData& smooth);

class Mesh {
public:
    Mesh() = default;
    explicit Mesh(MeshData data, std::string name = {});
    ~Mesh();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    static std::shared_ptr<Mesh> Create(MeshData data, std::string name = {});

    const std::string& name() const { return name_; }
    // The geometry on the CPU: empty once dropped (see DropData).
    const MeshData& data() const { return data_; }
    // Replaces the geometry; the GPU copy follows on the next draw.
    void SetData(MeshData data);
    // Lets go of the CPU copy once the GPU holds it (the renderer does so for
    // a mesh it only ever draws whole); the bounds and the submeshes' index
    // ranges stay. A GL context made later cannot draw it then, so it suits
    // the assets of one window's life, such as a stadium's.
    void DropData();
    bool dataDropped() const { return dropped_; }
    // The index ranges, kept when the data goes.
    int subMeshCount() const { return static_cast<int>(ranges_.size()); }
    SubMesh GetSubMesh(int i) const { return ranges_.at(static_cast<size_t>(i)); }
    bool empty() const { return indexCount_ == 0; }
    const Bounds& bounds() const { return bounds_; }
    uint64_t version() const { return version_; }

    GpuMesh& gpu() const { return gpu_; }

private:
    void Measure();
    MeshData data_;
    std::string name_;
    Bounds bounds_;
    std::vector<SubMesh> ranges_;
    uint32_t indexCount_ = 0;
    bool dropped_ = false;
    uint64_t version_ = 1;
    mutable GpuMesh gpu_;
};

}  // namespace engine
