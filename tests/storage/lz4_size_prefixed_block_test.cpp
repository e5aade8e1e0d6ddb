/*
 * Checks the block format, a length of four bytes followed by raw LZ4 data, against the LZ4
 * library in both directions. Malformed blocks give an empty result, whereas a slice outside the
 * data throws.
 */
#include "storage/lz4_size_prefixed_block.h"

#include <gtest/gtest.h>
#include <lz4.h>
#include <lz4hc.h>

#include "base/strings.h"

namespace storage {
namespace {

using Block = LZ4SizePrefixedBlock;

TEST(Lz4Block, AgreesWithTheLibraryInBothDirections) {
    // A long run packs as tightly as the format allows, so it also tests the bound on the stated length.
    const std::string text = "탑" + std::string(0x100200, 'a');
    const int size = static_cast<int>(text.size());
    // The length counts bytes, highest byte first: 3 for the Korean letter plus 0x100200 makes
    // 0x100203.
    const base::Bytes prefix = {0x00, 0x10, 0x02, 0x03};

    std::string theirs(LZ4_compressBound(size), '\0');
    theirs.resize(LZ4_compress_HC(text.data(), theirs.data(), size, LZ4_compressBound(size), LZ4HC_CLEVEL_DEFAULT));
    EXPECT_TRUE(Block::DecompressToUtf8String(base::AsBytes(std::string(base::AsText(prefix)) + theirs)) == text);

    const base::Bytes ours = Block::CompressFromUtf8String(text);
    EXPECT_EQ(base::Bytes(ours.begin(), ours.begin() + 4), prefix);
    const std::string_view block = base::AsText(ours).substr(4);
    std::string decoded(size, '\0');
    EXPECT_EQ(LZ4_decompress_safe(block.data(), decoded.data(), static_cast<int>(block.size()), size), size);
    EXPECT_TRUE(decoded == text);
}

TEST(Lz4Block, BadInputGivesNothing) {
    EXPECT_EQ(Block::DecompressToUtf8String(*base::FromHex("00000002206869")), "hi");
    // The good block above states 2 bytes, and its token 0x20 announces two literals. These are
    // too short for a prefix, state a length of zero or one over the limit, or state a length that
    // the data does not produce.
    for (const char* bad : {"", "000000", "00000000206869", "80000002206869", "08000001206869", "08000000206869",
                            "00000003206869", "00000001206869", "000000022068", "00000020ffffffff"}) {
        EXPECT_TRUE(Block::Decompress(*base::FromHex(bad)).empty()) << bad;
    }
    // The limit itself, 0x08000000 bytes, is still allowed; one more gives 0.
    EXPECT_EQ(Block::GetDecompressedSize(*base::FromHex("08000000")), 134'217'728);
    EXPECT_EQ(Block::GetDecompressedSize(*base::FromHex("08000001")), 0);
    EXPECT_TRUE(Block::Compress({}).empty());
}

TEST(Lz4Block, ASliceMustLieInsideTheData) {
    const base::Bytes framed = *base::FromHex("ff00000002206869ff");
    // Offset 1 and length 7 leave out the ff at both ends. The data has 9 bytes, so a length of 9
    // from offset 1 runs past the end.
    EXPECT_EQ(Block::DecompressToUtf8String(framed, 1, 7), "hi");
    EXPECT_THROW(Block::Decompress(framed, 1, 9), std::out_of_range);
    EXPECT_THROW(Block::Decompress(framed, -1, 2), std::out_of_range);
}

}  // namespace
}  // namespace storage
