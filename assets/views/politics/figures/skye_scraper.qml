import "../parts"

Figure { skin: "skye_scraper" }
