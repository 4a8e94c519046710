#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace landslide
{

// The magnitude of a big integer, least significant word first. Nearly every amount of the game fits
// the inline words, so pricing a row allocates nothing.
class DigitsArray
{
public:
    using Word = std::uint64_t;

    DigitsArray() = default;
    explicit DigitsArray(Word value) : m_storage{.words = {value}}, m_count(value != 0) {}
    DigitsArray(const DigitsArray& other) : m_storage(other.m_storage), m_count(other.m_count)
    {
        if (other.m_onHeap)
            std::memcpy(Allocate(m_count), other.Data(), m_count * sizeof(Word));
    }
    DigitsArray(DigitsArray&& other) noexcept { Take(other); }
    DigitsArray& operator=(const DigitsArray& other) { return *this = DigitsArray(other); }
    DigitsArray& operator=(DigitsArray&& other) noexcept
    {
        if (this != &other)
        {
            Release();
            Take(other);
        }
        return *this;
    }
    ~DigitsArray() { Release(); }

    std::size_t Count() const { return m_count; }
    const Word* Data() const { return m_onHeap ? m_storage.heap : m_storage.words; }

    // Replaces the content by `count` words for the caller to fill, then to close with ResetDataUsed.
    Word* Allocate(std::size_t count)
    {
        Release();
        m_count = static_cast<std::uint32_t>(count);
        if (count <= INLINE_WORDS)
            return m_storage.words;
        m_storage.heap = new Word[count];
        m_onHeap = true;
        return m_storage.heap;
    }

    // Drops leading zero words, so that equal values have equal words and zero has none.
    void ResetDataUsed()
    {
        const Word* words = Data();
        while (m_count > 0 && words[m_count - 1] == 0)
            --m_count;
    }

private:
    static constexpr std::size_t INLINE_WORDS = 4;

    void Release()
    {
        if (m_onHeap)
            delete[] m_storage.heap;
        m_onHeap = false;
    }

    void Take(DigitsArray& other)
    {
        m_storage = other.m_storage;
        m_count = other.m_count;
        m_onHeap = other.m_onHeap;
        other.m_count = 0;
        other.m_onHeap = false;
    }

    union Storage
    {
        Word words[INLINE_WORDS];
        Word* heap;
    };

    Storage m_storage{};
    std::uint32_t m_count = 0;
    bool m_onHeap = false;
};

}
