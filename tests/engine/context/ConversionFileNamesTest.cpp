/*
 * Tests how folders and names for converted files are derived from an input file, the
 * specification it came from and an optional output specification, and how ResolveOutputFileName
 * joins a folder and a name. Make gathers the seven results of MakeConversionFileNames in one
 * struct; options and the carried folder have to be set before it is called. The tree tests use a
 * temporary folder, since that option can create folders on disk.
 */
#include "engine/context/ConversionFileNames.h"
#include "engine/context/ConversionOptions.h"
#include "tests/engine/context/ContextFixture.h"
#include "tests/foundation/TemporaryFolder.h"

#include <filesystem>

namespace vpg {
namespace {

class ConversionFileNamesTest : public ContextFixture {
protected:
    struct Names {
        String inputFolder, outputFolder, outputName, outputExtension, firstListing, secondListing,
            statistics;
    };

    // The policies passed on are the fixture's, which the base class has attached to the context.
    Names Make(const char* input, const char* specification, const char* outputSpecification) {
        Names names;
        MakeConversionFileNames(String(input), String(specification), String(outputSpecification),
                                policies, context.options, names.inputFolder, names.outputFolder,
                                names.outputName, names.outputExtension, names.firstListing,
                                names.secondListing, names.statistics);
        return names;
    }
};

TEST_F(ConversionFileNamesTest, ListingNamesFollowTheOptions) {
    // Either list or debug gives both listing names, but the statistics name needs debug. With DOS
    // names the longer extensions shrink to three letters, .lis1 to .ls1 and .stats to .sts, while
    // .lis already fits.
    struct Case {
        int list, debug, dos;
        const char *first, *second, *statistics;
    } cases[] = {
        {0, 0, 0, "", "", ""},
        {1, 0, 0, "/docs/a.lis1", "/docs/a.lis", ""},
        {1, 0, 1, "/docs/a.ls1", "/docs/a.lis", ""},
        {0, 1, 0, "/docs/a.lis1", "/docs/a.lis", "/docs/a.stats"},
        {0, 1, 1, "/docs/a.ls1", "/docs/a.lis", "/docs/a.sts"},
    };
    for (const Case& c : cases) {
        context.options.list = c.list;
        context.options.debug = c.debug;
        context.options.dosNames = c.dos;
        Names names = Make("/docs/a.txt", "/docs/*.txt", "");
        EXPECT_STREQ(c.first, names.firstListing.GetText());
        EXPECT_STREQ(c.second, names.secondListing.GetText());
        EXPECT_STREQ(c.statistics, names.statistics.GetText());
        EXPECT_STREQ("/docs/", names.outputFolder.GetText());
        EXPECT_STREQ("a", names.outputName.GetText());
        EXPECT_STREQ(".pdf", names.outputExtension.GetText());
    }
}

TEST_F(ConversionFileNamesTest, TheOutputSpecificationReplacesItsParts) {
    Names names = Make("/docs/a.txt", "/docs/*.txt", "/out/*.*");
    EXPECT_STREQ("/out/", names.outputFolder.GetText());
    EXPECT_STREQ("a", names.outputName.GetText());
    EXPECT_STREQ(".pdf", names.outputExtension.GetText());
    names = Make("/docs/a.txt", "/docs/*.txt", "/out/result");
    EXPECT_STREQ("result", names.outputName.GetText());
    // An input named in.asc gets the output name "out" instead of its own.
    names = Make("in.asc", "in.asc", "");
    EXPECT_STREQ("out", names.outputName.GetText());
}

TEST_F(ConversionFileNamesTest, TheOutputOptionAndTheCarriedFolder) {
    // Folder, name and extension are separate parts of the option, and all three take effect when
    // no output specification is given.
    context.options.output.folder = "/opt/";
    context.options.output.name = "report";
    context.options.output.extension = ".x";
    Names names = Make("/docs/a.txt", "/docs/*.txt", "");
    EXPECT_STREQ("/opt/", names.outputFolder.GetText());
    EXPECT_STREQ("report", names.outputName.GetText());
    EXPECT_STREQ(".x", names.outputExtension.GetText());
    // The carried folder counts once its set flag is on, and it goes before the option's "/opt/",
    // which is still in place.
    context.carriedOutputFolder.SetText("/carried/");
    context.carriedOutputFolder.SetSetFlag(1);
    EXPECT_STREQ("/carried/", Make("/docs/a.txt", "/docs/*.txt", "").outputFolder.GetText());
}

TEST_F(ConversionFileNamesTest, TheTreeIsRepeatedBelowTheOutputFolder) {
    TemporaryFolder folder;
    std::string root = folder.GetPath().string();
    context.options.tree = 1;
    context.options.output.folder = (root + "/out/").c_str();
    // The search starts in docs and the file lies in docs/sub, so the remainder "sub/" is added to
    // the output folder, giving out/sub/.
    Names names = Make((root + "/docs/sub/a.txt").c_str(), (root + "/docs/*.txt").c_str(), "");
    EXPECT_EQ(root + "/out/sub/", names.outputFolder.GetText());
    // Making the names also creates the folder, so it exists before an output file is opened in
    // it.
    EXPECT_TRUE(std::filesystem::is_directory(root + "/out/sub"));
}

TEST_F(ConversionFileNamesTest, AListedFileFromAnotherFolderHasNoPlaceInTheTree) {
    TemporaryFolder folder;
    const std::string root = folder.GetPath().string();
    context.options.tree = 1;
    // The specification begins with the folder docs and goes on with two quoted names; the second
    // holds the full path of a file in the folder other.
    const std::string list = root + "/docs/\"/a.txt\" \"/" + root + "/other/b.txt\"";
    Names names = Make((root + "/other/b.txt").c_str(), list.c_str(), "");
    // Without an output folder the result stays beside its own input, also for the file outside
    // docs.
    EXPECT_EQ(root + "/other/", names.outputFolder.GetText());
    EXPECT_EQ(root + "/docs/",
              Make((root + "/docs/a.txt").c_str(), list.c_str(), "").outputFolder.GetText());
    context.options.output.folder = (root + "/out/").c_str();
    // With an output folder the foreign file goes straight into it, as it has no path below docs
    // that could be repeated.
    EXPECT_EQ(root + "/out/",
              Make((root + "/other/b.txt").c_str(), list.c_str(), "").outputFolder.GetText());
    // The full path of the foreign file must not be rebuilt below the output folder.
    EXPECT_FALSE(std::filesystem::exists(root + "/out" + root));
}

TEST(ResolveOutputFileNameTest, NamesMadeInTheOutputFolderKeepIt) {
    // A name that already starts with the folder is kept, so "docs/a.lis1" doesn't become
    // "docs/docs/a.lis1". Other relative names get the folder put in front, even with a subfolder
    // of their own, while an absolute name stays as it is and an empty folder adds nothing.
    struct Case {
        const char *folder, *name, *expected;
    } cases[] = {
        {"docs/", "docs/a.lis1", "docs/a.lis1"}, {"/out/", "/out/a.lis", "/out/a.lis"},
        {"docs/", "a.pol", "docs/a.pol"},        {"docs/", "pols/a.pol", "docs/pols/a.pol"},
        {"docs/", "/etc/a.pol", "/etc/a.pol"},   {"", "a.lis", "a.lis"},
    };
    for (const Case& c : cases) {
        String resolved;
        EXPECT_EQ(1, ResolveOutputFileName(String(c.folder), String(c.name), resolved));
        EXPECT_STREQ(c.expected, resolved.GetText()) << c.folder << " " << c.name;
    }
}

} // namespace
} // namespace vpg
