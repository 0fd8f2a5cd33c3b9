#pragma once
// Line segments drawn again and again from the same inputs in the same GL state. Once the same
// inputs come twice running, every segment is drawn once with its number as colour into an
// offscreen framebuffer like the current one, and only the segments that own a pixel there are
// kept. Under the depth test (LESS or LEQUAL, depth writes on, no blending but by the segments'
// opaque alpha) a pixel's colour and depth come from one segment whatever the framebuffer held
// before, so drawing the kept segments in their order gives the same pixels as drawing them all,
// at a fraction of the cost (depths agree but for Mesa's rounding of one now and then by the
// depth buffer's last bit). In any other state, or on other inputs, every segment is drawn.
#include <GL/gl.h>

#include "platform/core/WinTypes.h"
#include "view/render/VertexBatch.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace render
{

class VisibleSegmentCache
{
public:
    // produce(sink) gives the segments and returns a hash of all it read: sink.SetColor(COLORREF),
    // sink.Add(x, y, z) twice per segment and sink.Break() before and after segments that must go to
    // OpenGL in a draw of their own (Mesa places the segments of a draw that it clips a little
    // differently); these are all kept. The sink is a VertexBatch or one of the cache's own.
    // inputs() returns the same hash without producing; it is read only when the GL state is the
    // one of the frame before. The GL state is added to the hash here.
    template <class Inputs, class Produce> void Draw(Inputs inputs, Produce produce)
    {
        const std::uint64_t state = Reducible() ? StateKey() : 0;
        if (state != 0 && state == m_seenState) {
            const std::uint64_t key = inputs() ^ state;
            if (key != 0 && key != m_key && key == m_seenKey && key != m_refusedKey && !Reduce(key, produce))
                m_refusedKey = key;
            if (key != 0 && key == m_key) {
                DrawKept();
                return;
            }
        }
        m_key = 0;
        m_kept.clear();
        VertexBatch lines(GL_LINES);
        const std::uint64_t read = produce(lines);
        m_seenKey = state != 0 ? read ^ state : 0;
        m_seenState = state;
    }

private:
    // Segments drawn in one GL state, their number as colour: 1, 2 ... as 24-bit RGB.
    class NumberingSink
    {
    public:
        NumberingSink();
        ~NumberingSink();
        NumberingSink(const NumberingSink&) = delete;
        NumberingSink& operator=(const NumberingSink&) = delete;

        void SetColor(COLORREF) {}
        void Add(double x, double y, double z);
        void Break() { Flush(); }
        // False when there were more segments than numbers.
        bool Numbered() const { return m_next <= kMaxNumber + 1; }
        std::uint32_t GetCount() const { return m_next - 1; }

        static constexpr std::uint32_t kMaxNumber = (1u << 24) - 1;

    private:
        static constexpr std::size_t kCapacity = 4096;
        void Flush();

        std::vector<float> m_vertices;
        std::vector<GLubyte> m_colors;
        std::size_t m_count = 0;
        std::uint32_t m_next = 1;
    };

    struct Segment {
        float ends[6];
        COLORREF color;
        bool breakBefore;
    };

    // Keeps, in order, the segments whose number owns a pixel.
    class KeepingSink
    {
    public:
        KeepingSink(const std::vector<bool>& owners, std::vector<Segment>& kept) : m_owners(owners), m_kept(kept) {}
        void SetColor(COLORREF color) { m_color = color, m_colorSet = true; }
        // The colour set last, which stays current after the segments.
        bool GetLastColor(COLORREF& color) const
        {
            color = m_color;
            return m_colorSet;
        }
        void Add(double x, double y, double z)
        {
            float* end = &m_segment.ends[3 * m_end];
            end[0] = float(x), end[1] = float(y), end[2] = float(z);
            if (++m_end < 2)
                return;
            m_end = 0;
            if ((++m_number < m_owners.size() && m_owners[m_number]) || m_apart) {
                m_segment.color = m_color;
                m_segment.breakBefore = m_breakPending;
                m_breakPending = false;
                m_kept.push_back(m_segment);
            }
        }
        // Breaks come in pairs around segments drawn apart.
        void Break()
        {
            m_apart = !m_apart;
            m_breakPending = true;
        }

    private:
        const std::vector<bool>& m_owners;
        std::vector<Segment>& m_kept;
        Segment m_segment{};
        COLORREF m_color = 0;
        bool m_colorSet = false;
        bool m_apart = false;
        bool m_breakPending = false;
        int m_end = 0;
        std::size_t m_number = 0;
    };

    // An offscreen framebuffer of the current one's size and depth format, bound while it lives.
    class NumberingTarget
    {
    public:
        NumberingTarget();
        ~NumberingTarget();
        NumberingTarget(const NumberingTarget&) = delete;
        NumberingTarget& operator=(const NumberingTarget&) = delete;

        bool IsReady() const { return m_ready; }
        // owners[n] is true when segment n shows in some pixel.
        std::vector<bool> ReadOwners(std::uint32_t count) const;

    private:
        bool m_ready = false;
        GLint m_previous = 0;
        GLuint m_framebuffer = 0;
        GLuint m_buffers[2] = {};
        GLint m_width = 0, m_height = 0;
    };

    // Finds and keeps the segments that own a pixel; false when they cannot be told apart.
    template <class Produce> bool Reduce(std::uint64_t key, Produce& produce)
    {
        std::vector<bool> owners;
        {
            NumberingTarget target;
            if (!target.IsReady())
                return false;
            std::uint32_t count;
            {
                NumberingSink numbers;
                produce(numbers);
                if (!numbers.Numbered())
                    return false;
                count = numbers.GetCount();
            }
            owners = target.ReadOwners(count);
        }
        m_kept.clear();
        KeepingSink keeping(owners, m_kept);
        produce(keeping);
        m_lastColorSet = keeping.GetLastColor(m_lastColor);
        m_key = key;
        return true;
    }

    // The GL state that decides where segments fall and which one a pixel shows, as a hash.
    static std::uint64_t StateKey();
    // True in a state where a pixel shows one segment whatever was drawn before.
    static bool Reducible();
    void DrawKept() const;

    std::uint64_t m_key = 0;
    std::uint64_t m_seenKey = 0;
    std::uint64_t m_seenState = 0;
    std::uint64_t m_refusedKey = 0;
    std::vector<Segment> m_kept;
    COLORREF m_lastColor = 0;
    bool m_lastColorSet = false;
};

// A 64-bit hash built from words, for the inputs' keys.
class InputHash
{
public:
    void Add(std::uint64_t word)
    {
        m_hash = (m_hash ^ word) * 0x100000001b3ull;
        m_hash ^= m_hash >> 29;
    }
    void Add(double value) { Add(std::bit_cast<std::uint64_t>(value)); }
    void AddBytes(const void* data, std::size_t size);
    std::uint64_t Get() const { return m_hash | 1; }

private:
    std::uint64_t m_hash = 0xcbf29ce484222325ull;
};

} // namespace render
