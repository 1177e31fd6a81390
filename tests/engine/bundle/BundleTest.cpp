// Level bundles: packing and reading, the content cache, and the download against a server
// on the loopback address; every way a bundle can be bad is refused with the cache as it was.
#include "engine/bundle/BundleArchive.h"
#include "engine/bundle/ContentBundles.h"
#include "engine/store/DataFolder.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TempDir.h"

#include <archive.h>
#include <archive_entry.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

namespace ocels {
namespace {

namespace fs = std::filesystem;

// Bytes that do not compress, so a cut or a flipped byte in the archive lands in a file.
std::string Noise(size_t n) {
    std::string s(n, '\0');
    std::uint32_t x = 12345;
    for (auto& c : s) c = static_cast<char>((x = x * 1664525u + 1013904223u) >> 24);
    return s;
}

const std::map<std::string, std::string> kForest = {
    {"FOREST.level", "level FOREST\ninclude kinds.inc\n"},
    {"kinds.inc", "kind tree\n"},
    {"textures/bark.png", Noise(40000)},
};

// Every file under `root` with its bytes: what "the cache is unchanged" compares.
std::map<std::string, std::string> Snapshot(const fs::path& root) {
    std::map<std::string, std::string> out;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        std::ifstream in(it->path(), std::ios::binary);
        std::ostringstream s;
        if (it->is_regular_file()) s << in.rdbuf();
        out[fs::relative(it->path(), root).string()] = s.str();
    }
    return out;
}

// An archive written entry by entry, for the hostile ones Pack would never make.
class RawArchive {
public:
    RawArchive() : a_(archive_write_new()) {
        archive_write_set_format_pax_restricted(a_);
        archive_write_add_filter_gzip(a_);
        archive_write_set_filter_option(a_, "gzip", "compression-level", "1");
        archive_write_open(a_, &out_, nullptr, Append, nullptr);
    }
    ~RawArchive() { archive_write_free(a_); }

    // `fill` writes the data; a null one writes `bytes`.
    RawArchive& Add(const std::string& path, std::string_view bytes, unsigned type = AE_IFREG,
                    const char* link = nullptr, std::int64_t size = -1,
                    const std::function<void(archive*)>& fill = nullptr) {
        archive_entry* e = archive_entry_new();
        archive_entry_set_pathname(e, path.c_str());
        archive_entry_set_filetype(e, type);
        archive_entry_set_perm(e, 0644);
        if (type == AE_IFLNK) archive_entry_set_symlink(e, link);
        if (type == AE_IFCHR) archive_entry_set_rdev(e, 0x0103);
        if (link && type == AE_IFREG) archive_entry_set_hardlink(e, link);
        archive_entry_set_size(e, type == AE_IFREG && !link ? (size >= 0 ? size : std::int64_t(bytes.size())) : 0);
        archive_write_header(a_, e);
        if (fill) fill(a_);
        else if (type == AE_IFREG && !link) archive_write_data(a_, bytes.data(), bytes.size());
        archive_entry_free(e);
        return *this;
    }
    // A signed manifest for `files`, so only the hostile entry is wrong.
    RawArchive& Manifest(const BundleSigner& signer, const std::map<std::string, std::string>& files) {
        BundleManifest m{"FOREST", 1, {}};
        for (const auto& [p, b] : files) m.files.push_back({p, b.size(), Sha256Hex(b)});
        const std::string json = m.ToJson();
        Add("manifest.json", json);
        Add("manifest.sig", signer.Sign(json));
        for (const auto& [p, b] : files) Add(p, b);
        return *this;
    }
    std::string Bytes() {
        archive_write_close(a_);
        return out_;
    }

private:
    static la_ssize_t Append(archive*, void* to, const void* buf, size_t n) {
        static_cast<std::string*>(to)->append(static_cast<const char*>(buf), n);
        return static_cast<la_ssize_t>(n);
    }
    archive* a_;
    std::string out_;
};

class BundleTest : public ::testing::Test {
protected:
    void SetUp() override {
        DataFolder::SetOverride(data.path() / "data");
        ContentBundles::SetPublicKey(signer.PublicKey());
        DownloadSettings s;
        s.stallSeconds = 1;
        s.connectSeconds = 2;
        ContentBundles::SetSettings(s);
    }
    void TearDown() override {
        ContentBundles::SetSettings({});
        DataFolder::SetOverride({});
    }
    std::string Pack(int version, const BundleSigner& by, std::map<std::string, std::string> files = kForest) {
        std::string error;
        auto bytes = BundleArchive::Pack("FOREST", version, files, by, error);
        EXPECT_TRUE(bytes) << error;
        return bytes.value_or("");
    }
    std::shared_ptr<BundleLoad> Load(const std::string& url, int version) {
        auto load = ContentBundles::LoadFromCacheOrDownload(url, version);
        load->Wait();
        EXPECT_TRUE(load->IsDone());
        return load;
    }
    fs::path Cache() const { return DataFolder::CacheFolder() / "bundles"; }

    test::TempDir data{"ocels-bundles"};
    BundleSigner signer = BundleSigner::Generate();
    test::LoopbackServer server;
};

TEST_F(BundleTest, FirstLoadDownloadsTheNextOpensTheCacheAndANewVersionDownloadsAgain) {
    server.Serve("/FOREST.bundle", Pack(1, signer));
    const std::string url = server.Url("/FOREST.bundle");

    auto first = Load(url, 1);
    ASSERT_EQ(first->Error(), "");
    EXPECT_FALSE(first->FromCache());
    EXPECT_FLOAT_EQ(first->Progress(), 1.0f);
    EXPECT_EQ(server.requests(), 1);
    ASSERT_EQ(first->ScenePaths().size(), 1u);
    const fs::path level = first->ScenePaths()[0];
    EXPECT_EQ(level, Cache() / "FOREST" / "v1" / "FOREST.level");
    EXPECT_TRUE(fs::exists(level.parent_path() / "kinds.inc"));  // its include unpacks beside it

    auto second = Load(url, 1);
    EXPECT_EQ(second->Error(), "");
    EXPECT_TRUE(second->FromCache());
    EXPECT_EQ(server.requests(), 1) << "a cached bundle opens with no request";

    server.Serve("/FOREST.bundle", Pack(2, signer));
    auto newer = Load(url, 2);
    EXPECT_EQ(newer->Error(), "");
    EXPECT_FALSE(newer->FromCache());
    EXPECT_EQ(server.requests(), 2);
    EXPECT_TRUE(fs::exists(Cache() / "FOREST" / "v2"));
    EXPECT_FALSE(fs::exists(Cache() / "FOREST" / "v1")) << "the old version is dropped";
}

TEST_F(BundleTest, ADamagedCacheEntryIsFetchedAgain) {
    server.Serve("/FOREST.bundle", Pack(1, signer));
    ASSERT_EQ(Load(server.Url("/FOREST.bundle"), 1)->Error(), "");
    std::ofstream(Cache() / "FOREST" / "v1" / "kinds.inc", std::ios::app) << "kind tampered\n";
    auto again = Load(server.Url("/FOREST.bundle"), 1);
    EXPECT_EQ(again->Error(), "");
    EXPECT_FALSE(again->FromCache());
    EXPECT_EQ(server.requests(), 2);
}

// Each bad answer is refused, and the cache keeps exactly what it held: version 1.
TEST_F(BundleTest, BadDownloadsAreRefusedWithTheCacheUnchanged) {
    server.Serve("/FOREST.bundle", Pack(1, signer));
    ASSERT_EQ(Load(server.Url("/FOREST.bundle"), 1)->Error(), "");
    const auto before = Snapshot(Cache());

    const std::string good = Pack(2, signer);
    std::string flipped = good;
    flipped[flipped.size() / 2] ^= 0x20;
    const test::TempDir certs{"ocels-certs"};
    test::MakeSelfSignedCertificate(certs / "cert.pem", certs / "key.pem");
    test::LoopbackServer https((certs / "cert.pem").string(), (certs / "key.pem").string());
    https.Serve("/FOREST.bundle", good);
    test::LoopbackServer stalled;
    stalled.Serve("/FOREST.bundle", good);
    stalled.Stall();

    struct Case {
        const char* what;
        std::string url;
        std::string body;  // served at the url when not empty
        std::uint64_t maxBytes;
        const char* error;  // part of the message
    } cases[] = {
        {"a stalled server", stalled.Url("/FOREST.bundle"), "", 1u << 20, "cannot be fetched"},
        {"a truncated body", server.Url("/FOREST.bundle"), good.substr(0, good.size() / 2), 1u << 20, "refused"},
        {"a flipped byte", server.Url("/FOREST.bundle"), flipped, 1u << 20, "refused"},
        {"an oversized body", server.Url("/FOREST.bundle"), good, 64, "larger than"},
        {"a wrong signature", server.Url("/FOREST.bundle"), Pack(2, BundleSigner::Generate()), 1u << 20,
         "signature"},
        {"a certificate that does not verify", https.Url("/FOREST.bundle", "https"), "", 1u << 20,
         "cannot be fetched"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.body.empty()) server.Serve("/FOREST.bundle", c.body);
        DownloadSettings s = ContentBundles::Settings();
        s.maxBytes = c.maxBytes;
        ContentBundles::SetSettings(s);
        auto load = Load(c.url, 2);
        EXPECT_NE(load->Error().find(c.error), std::string::npos) << load->Error();
        if (std::getenv("OCELS_SHOW_ERRORS")) std::cerr << c.what << ": " << load->Error() << "\n";
        EXPECT_FALSE(load->Bundle());
        EXPECT_TRUE(Snapshot(Cache()) == before);
    }
    stalled.Release();

    // The same certificate, once trusted, serves the bundle: the refusal was the check.
    DownloadSettings trusting = ContentBundles::Settings();
    trusting.maxBytes = 1u << 20;
    trusting.caFile = (certs / "cert.pem").string();
    ContentBundles::SetSettings(trusting);
    EXPECT_EQ(Load(https.Url("/FOREST.bundle", "https"), 2)->Error(), "");
}

// Archives no packer of ours makes: each is refused and nothing lands outside the cache.
TEST_F(BundleTest, HostileBundlesAreRefusedAndWriteNothing) {
    const auto manyEntries = [&] {
        RawArchive a;
        a.Manifest(signer, kForest);
        for (int i = 0; i < 100000; ++i) a.Add("f" + std::to_string(i), "x");
        return a.Bytes();
    };
    const auto bomb = [&] {
        RawArchive a;
        a.Manifest(signer, kForest);
        const std::int64_t gib = std::int64_t(1) << 30;
        a.Add("zeros", {}, AE_IFREG, nullptr, gib, [gib](archive* w) {
            const std::string block(1 << 20, '\0');
            for (std::int64_t n = 0; n < gib; n += static_cast<std::int64_t>(block.size()))
                archive_write_data(w, block.data(), block.size());
        });
        return a.Bytes();
    };
    struct Case {
        const char* what;
        std::function<std::string()> make;
        const char* error;
    } cases[] = {
        {"an entry with ../", [&] { return RawArchive().Manifest(signer, kForest).Add("../escaped", "x").Bytes(); },
         "may not be unpacked"},
        {"an absolute path", [&] { return RawArchive().Manifest(signer, kForest).Add("/tmp/ocels-abs", "x").Bytes(); },
         "may not be unpacked"},
        {"a symlink",
         [&] { return RawArchive().Manifest(signer, kForest).Add("link", {}, AE_IFLNK, "/etc/passwd").Bytes(); },
         "not a plain file"},
        {"a hard link",
         [&] { return RawArchive().Manifest(signer, kForest).Add("hard", {}, AE_IFREG, "/etc/passwd").Bytes(); },
         "not a plain file"},
        {"a device file", [&] { return RawArchive().Manifest(signer, kForest).Add("tty", {}, AE_IFCHR).Bytes(); },
         "not a plain file"},
        {"100,000 entries", manyEntries, "entries"},
        {"a 1 GiB decompression bomb", bomb, "unpacks to more than"},
    };
    ASSERT_TRUE(ContentBundles::IsCacheReady());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string bytes = c.make();
        server.Serve("/FOREST.bundle", bytes);
        const auto before = Snapshot(data.path());
        auto load = Load(server.Url("/FOREST.bundle"), 1);
        EXPECT_NE(load->Error().find(c.error), std::string::npos) << load->Error();
        if (std::getenv("OCELS_SHOW_ERRORS")) std::cerr << c.what << ": " << load->Error() << "\n";
        EXPECT_EQ(Snapshot(data.path()), before);
        EXPECT_FALSE(fs::exists(data.path().parent_path() / "escaped"));
        EXPECT_FALSE(fs::exists("/tmp/ocels-abs"));
    }
}

TEST(BundleManifestTest, RefusesWhatCouldReachOutsideTheCacheOrLie) {
    const std::string hash(64, 'a');
    auto manifest = [&](const std::string& files, const std::string& level = "\"FOREST\"") {
        return "{\"level\":" + level + ",\"version\":1,\"files\":[" + files + "]}";
    };
    auto file = [&](const std::string& path) {
        return "{\"path\":\"" + path + "\",\"size\":1,\"sha256\":\"" + hash + "\"}";
    };
    struct Case {
        std::string json;
        bool ok;
    } cases[] = {
        {manifest(file("FOREST.level") + "," + file("textures/wood.png")), true},
        {manifest(file("../x")), false},
        {manifest(file("/etc/x")), false},
        {manifest(file("a\\\\b")), false},
        {manifest(file("a//b")), false},
        {manifest(file("manifest.sig")), false},
        {manifest(file("x") + "," + file("x")), false},
        {manifest(file("x"), "\"../up\""), false},
        {manifest(""), false},
        {"{\"level\":\"FOREST\",\"version\":-1,\"files\":[" + file("x") + "]}", false},
        {"[1,2]", false},
        {"not json", false},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_EQ(BundleManifest::Parse(c.json, error).has_value(), c.ok) << c.json << ": " << error;
    }
}

TEST(BundleArchiveTest, PackingIsRepeatableAndReadsBack) {
    const BundleSigner signer = BundleSigner::Generate();
    std::string error;
    auto a = BundleArchive::Pack("FOREST", 3, kForest, signer, error);
    auto b = BundleArchive::Pack("FOREST", 3, kForest, signer, error);
    ASSERT_TRUE(a && b) << error;
    EXPECT_EQ(*a, *b);
    auto read = BundleArchive::Read(*a, signer.PublicKey(), {}, error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->manifest.version, 3);
    EXPECT_EQ(read->files, kForest);
}

}  // namespace
}  // namespace ocels
