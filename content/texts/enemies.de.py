"""The enemies in German. An elite twin has a name of its own and shares what its regular kind is and does."""

from bestiary import EVERY_KIND
from tablekit import write

NAMES = {
    11001: "Meteorit", 12001: "Magmabrocken", 11002: "Splitterstern", 12002: "Novastern",
    11003: "Feuermeteorit", 12003: "Geisterfeuer-Meteor", 11004: "Kosmischer Würfel", 12004: "Pandora-Würfel",
    11005: "Späherdrohne", 12005: "Aufseherdrohne", 21001: "Stachelpanzerkäfer", 22001: "Eisendornkäfer",
    21002: "Mutierter Stachler", 22002: "Stachlerkönigin", 21003: "Mutierte Fledermaus", 22003: "Blutfledermaus",
    21004: "Seidenjäger", 22004: "Seidenwitwe", 21005: "Biozecke", 22005: "Aufgeblähte Biozecke",
    31001: "Bagger", 32001: "Kernbohrer", 31002: "Plünderdrohne", 32002: "Plünderass", 31003: "Schattenjäger",
    32003: "Finsternisjäger", 31004: "Schnitter", 32004: "Grimmer Ernter", 31005: "Erzbrecher",
    41001: "Konfliktwesen", 42001: "Zwietrachtwesen", 41002: "Energievirus", 42002: "Überlastvirus",
    41003: "Rapidvirus", 42003: "Fiebervirus", 41004: "Phantomvirus", 42004: "Geistervirus", 51001: "Flinkfisch",
    52001: "Sogfisch", 51002: "Knochenklingenfisch", 52002: "Blutklingenfisch", 51003: "Panzerkrabbe",
    52003: "Königskrabbe", 51004: "Abgrund-Angler", 52004: "Graben-Angler", 13001: "Alien-Golem",
    13002: "Klingenkomet", 23001: "Panzermantis", 23002: "Trugbildmotte", 33001: "Phantom",
    33002: "Erzbrecherschiff", 43001: "Pathogen", 43002: "Verjüngungsstern", 53001: "Mutierter Kalmar",
}

# What a kind is and what it does in battle.
TEXTS = {
    11001: ("Ein Felsbrocken auf Kollisionskurs.",
            "Kracht in die Kuppel. Je mehr Risse er hat, desto sanfter landet er."),
    11002: ("Ein spröder Stern mit einem Groll.", "Kracht in die Kuppel. Zerfällt in Splitter, wenn er abgeschossen wird."),
    11003: ("Er verglüht unterwegs, aber nie ganz.", "Sehr schnell. Kracht in die Kuppel."),
    11004: ("Etwas ist darin eingesperrt, und jeder Treffer lockert den Deckel.",
            "Wächst bei Treffern und kracht dann härter. Bring zu Ende, was du anfängst."),
    11005: ("Eine uralte Sonde, die immer noch niemandem Bericht erstattet.",
            "Wirft Bomben. Verschwindet alle paar Sekunden."),
    21001: ("Nur Panzer und keine Manieren.", "Beißt in die Kuppel."),
    21002: ("Er reist nie ohne seine Brut.", "Hinterlässt bei seinem Tod seine Brut."),
    21003: ("Sie jagt mit Schreien, an einem Ort ohne Klang.", "Huscht hin und her und spuckt aus der Ferne."),
    21004: ("Niemand hat gefunden, woran sein Faden hängt.",
            "Klettert weg, wenn er verletzt wird. Kann nicht betäubt werden."),
    21005: ("Ein wandelnder Sack voll Medizin, für die falsche Seite.", "Heilt beim Platzen die Gegner um sich."),
    31001: ("Eine Bergbauanlage, die etwas Besseres zum Graben gefunden hat.",
            "Langsam und zäh. Bohrt sich in die Kuppel."),
    31002: ("Eine billige Rebellendrohne, die heranschlängelt und das Feuer eröffnet.", "Schießt aus der Ferne."),
    31003: ("Wenn du ihn siehst, hat er schon gezielt.", "Bleibt getarnt, bis er das Feuer eröffnet."),
    31004: ("Das Kanonenboot der Rebellen. Es holt sich, was übrig ist.", "Schießt hart aus großer Ferne."),
    31005: ("Ein Bohrer mit Motor und ohne Bremsen.", "Kracht in die Kuppel. Kann abgeschossen werden."),
    41001: ("Zwei Keime in einem Körper. Einig sind sie sich nur bei dir.", "Peitscht auf die Kuppel ein."),
    41002: ("Es speichert jeden Schock, den es je abbekommen hat.", "Schirmt bei seinem Tod die Gegner um sich ab."),
    41003: ("Seine Eile ist ansteckend.", "Errichtet ein Feld, das die Gegner darin beschleunigt."),
    41004: ("Kein Test hat es je gefunden, oder seine Freunde.",
            "Schießt und errichtet ein Feld, das die Gegner darin verbirgt."),
    51001: ("Er schwimmt im Sonnenwind in plötzlichen Sprints.", "Sprintet alle paar Sekunden nach vorn."),
    51002: ("Er wurde vor langer Zeit gefressen und hat niemandem verziehen.", "Wird bei jeder Wende schneller."),
    51003: ("Sie schützt den Schwarm hinter ihren Scheren.", "Hält durchschlagende Schüsse auf, bis sie die Kuppel erreicht."),
    51004: ("Wenn das Licht ausgeht, kommt er immer noch.",
            "Versteckt sich, wenn er schwer verletzt ist. Kann nicht verbrannt werden."),
    13001: ("Ein Berg, der nicht weiß, wann er geschlagen ist.", "Schleudert Felsen und teilt sich zweimal."),
    13002: ("Er hat drei Monde durchschnitten, ohne langsamer zu werden.",
            "Kann nicht verlangsamt oder betäubt werden. Sein Einschlag lässt sich nicht blocken."),
    23001: ("Sie verneigt sich einmal, bevor sie beginnt.",
            "Hält durchschlagende Schüsse auf. Schlägt sehr schnell auf die Kuppel ein."),
    23002: ("Schau auf ihre Flügel, und du triffst daneben.",
            "Errichtet bei Verletzung ein Feld, in dem Gegner ausweichen."),
    33001: ("Ein Rebellenpilot, der einmal zu oft gesprungen ist.",
            "Teleportiert sich bei Treffern weg und kehrt mit einem Schild zurück."),
    33002: ("Es knackt Asteroiden für seinen Lebensunterhalt. Deine Kuppel ist ein freier Tag.",
            "Startet Bohrer, und zwar umso schneller, je beschädigter es ist."),
    43001: ("Vor allem Maul.", "Heilt sich mit jedem Biss."),
    43002: ("Was du abschneidest, wächst nach, an allen.",
            "Hält bei Verletzung an, um die Gegner um sich zu heilen."),
    53001: ("Er schlägt zu, blendet dich und ist fort.", "Seine Tinte schwächt eine Weile all deine Einheiten."),
}


def rows():
    for kind in EVERY_KIND:
        texts = TEXTS.get(kind.uid) or TEXTS.get(kind.uid - 1000)
        if kind.uid in NAMES:
            yield {"key": f"Enemy_Name_{kind.uid}", "de": NAMES[kind.uid]}
        if texts:
            yield {"key": f"Enemy_Desc_{kind.uid}", "de": texts[0]}
            yield {"key": f"Enemy_Trait_{kind.uid}", "de": texts[1]}


write(rows())
