#include "ui/desktop/TipTextData.h"

namespace vpg {

// The tips exist in English only.
const char* const kTipTexts[kTipCount] = {
    // 1
    "You can view these tips (or switch them on and off) via the Settings menu",
    // 2
    "Your options can be saved in 'Policy file' that can be reloaded each time.  This allows you "
    "to define standard conversion types for quick and easy re-use.",
    // 3
    "You can set a default policy file to be loaded automatically each time.  Select 'Settings -> "
    "Use of Policy files' from the menu and set the 'Use a default' option",
    // 4
    "You can get context-sensitive help at any time by pressing F1",
    // 5
    "You can convert multiple files at one time by typing in a wildcard.  You can also convert "
    "files in sub-folders by checking the 'Search sub-folders' option on the main screen",
    // 6
    "You can select which program is used to view your results files by selecting options from the "
    "'Settings -> Viewers for results files' menu option.  If you can use DDE, this will update "
    "the file in any existing copy of the program, rather than launching a new copy each time",
    // 7, with the address of the maker's support forum
    "An online support forum is available at https://www.velupage.org/forum/ where you can find "
    "additional tips and articles",
    // 8
    "You can control which messages are displayed during conversion.  On the 'Settings -> "
    "Diagnostics' menu option you can filter messages by type, and raise and lower the severity of "
    "messages that are displayed.",
    // 9
    "The messages displayed in the Status Dialog during conversion can be saved to a file by using "
    "the 'Save to File' button on that Dialog",
    // 10
    "Policy files are plain text files.  You can view them in a text editor, and even edit them "
    "provided you keep to the rule of one policy option per line, and use the correct policy "
    "names.  Any errors in the file will be signaled in the Status Dialog when you load the file.",
    // 11
    "When converting muliple files you can choose to have the output files placed in the same "
    "folders as the source files.  Alternatively you can direct output to a single directory, or "
    "re-create the input folder structure below a selected output folder.  See the 'Output "
    "Directory' section of the main screen",
    // 12
    "Analysis policies determine how a file is analyzed.  Many of these are changed automatically "
    "once the source text has been analysed.  So reviewing these *after* a conversion will give "
    "you some idea of how the software thinks your source file is structured",
    // 13
    "If you find typographical features such as headings and tables are being merged with "
    "surrounding text, try adding a few blank lines to separate them",
    // 14
    "The software assumes a tab-size of 8 spaces.  This can affect how the layout of some tables "
    "is calculated.  If this is the wrong tab-size you can change it under the 'Conversion Options "
    "-> Analysis policies -> General Layout' menu option.  The commonest alternative size is 4",
    // 15
    "If you find lines with numbers being turned into headings, check if numbered headings are "
    "being detected.  If they are - and shouldn't be, switch this option off.  If your file does "
    "have numbered headings, and the line in question is a numbered list item, try indenting the "
    "list relative to the headings.",
    // 16
    "Output policies control aspects of the output formatting.  Most of these need to be manually "
    "adjusted to indicate your preferences.",
    // 17
    "If you know your file doesn't have a certain feature (e.g. *bold* and _italic_ text), then "
    "you can switch it off under Analysis policies to avoid errors in the analysis.  The 'Look "
    "For' policies offer a broad brush approach for this purpose",
    // 18
    "If your tables aren't being detected correctly, consider marking them up with BEGIN_TABLE and "
    "END_TABLE pre-processor tags.  See the 'Tag Manual' for more details",
    // 19
    "If the layout of your tables isn't being detected correctly, consider adding a LAYOUT "
    "pre-processor tag, or using the 'Table Definitions File' feature to specify the column "
    "structure of your different table types",
    // 20
    "The 'Link Dictionary' feature allows you to have the software add hyperlinks to key words and "
    "phrases detected in the source document",
    // 21
    "By default the software will add a title in the form 'converted from...' which may not be "
    "immediately obvious to you.  You can change this if you wish",
    // 22
    "The software supports a pre-processor that allows you to add tags to the input text to "
    "control aspects of the conversion.  For example you can mark a section of text as a "
    "tab-delimited table.  For more details read the 'Tag Manual'",
    // 23
    "If you find that some text is coming out unexpectedly large and bold, it's possible that the "
    "software thinks that this is a heading.  Use the 'Conversion Options -> Output Policies -> "
    "Headings' menu option after a conversion to see what heading types are being detected.  "
    "Disable any that don't apply",
    // 24
    "Line breaks will be inserted whenever a 'short line' is detected.  This is a calculation "
    "based on line length versus the estimated page width.  You can specify how long a 'short "
    "line' is on the 'Conversion Options -> Analysis Policies -> General Layout' menu option.",
    // 25
    "The software tests headings for consistency, which includes checking that headings of a "
    "certain type are all at the same indentation.  If you have an inconsistent use of indentation "
    "for your headings (or if they're centered) you can disable this test under 'Conversion "
    "Options -> Analysis policies -> Headings'",
    // 26
    "If the software is wrongly detecting the extent of a table (by including adjacent lines, or "
    "excluding some lines), then try adjusting the 'Extend Preformatted regions' option under the "
    "'Conversion Options -> Analysis -> Table' menu.  Adding blank lines around a table will stop "
    "nearby text being drawn into the table",
    // 27
    "You can specify the minimum number of lines required to make a region of 'preformatted text'. "
    " This can be useful, for example, to prevent email signatures in a digest all being treated "
    "this way.  The option is on the 'Conversion Options -> Analysis -> pre-formatted text' menu",
    // 28
    "Preformatted text is tested to see if it's a table, and if this fails to see if it's a "
    "diagram or some other construct.  Looking at the output styles or code will tell you how it's "
    "interpreted each preformatted region of text",
    // 29
    "Pre-processor tags such as $_$_BEGIN_TABLE .. $_$_END_TABLE can be added to the source file "
    "to delimit regions of preformatted text.  This overrides the analysis process and so can be "
    "used as a means to eliminate any analysis errors or ambiguities that may arise",
    // 30
    "If a table is coming out with the wrong number of columns, consider adjusting the various "
    "'Analyzing Columns' options available on the 'Conversion Options -> Analysis Policies -> "
    "Tables' menu option.  Press F1, or read the documentation for details on the meanings of the "
    "various options there",
    // 31
    "You can get the program to automatically display the results after conversion.  Check the "
    "option on the Settings menu.",
    // 32
    "You can convert files by dragging and dropping them onto the program, or onto it's icon on "
    "the desktop",
    // 33
    "The Language menu allows you to change the user interface into a different language.  Not all "
    "features are available in other languages though.  For example these tips are only available "
    "in English",
    // 34
    "The 'Language Skin' feature allows you to export the user interface text to a file for "
    "editing, and then to have it reloaded.  This can be useful if you want your own translation, "
    "but if you do, contact us to see if we can add it to the program",
    // 35
    "Use the 'Updates' menu option to check if your copy of the software is up to date",
    // 36
    "You can view the Status Dialog again after a conversion by selecting the 'View -> Messages "
    "from the last conversion' menu option",
    // 37
    "The Windows version can be run from the command line, but we normally advise running the "
    "console version instead if you want to do this.  When the Windows version is run from the "
    "command line the options under the 'Settings -> Drag'n'drop options' apply",
    // 38
    "The Windows Help file and the HTML documentation are converted by Tervane products (Velurich "
    "and Velumark) from the same text file (included in your download), so you are free to browse "
    "whichever format you prefer",
    // 39
    "Tool tips can be switched on and off using option on the 'Settings' menu",
    // 40
    "If the program is misinterpreting parts of your files, try creating some diagnostic files.  "
    "This will create a .lis file that will show you how the file has been converted, and may give "
    "you some ideas as to what options to disable",
    // 41
    "The 'Text Command File' feature allows you to define manipulations that should be performed "
    "to the source text on input (e.g. lines to ignore, or text to be substituted).  You can also "
    "use this to tell the software that certain lines are headings, list items etc",
    // 42
    "** This is the last tip. Now read them all again :-) **",
};

} // namespace vpg
