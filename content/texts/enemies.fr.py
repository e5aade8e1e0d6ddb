"""The enemies in French. An elite twin has a name of its own and shares what its regular kind is and does."""

from bestiary import EVERY_KIND
from tablekit import write

NAMES = {
    11001: "Météorite", 12001: "Rocher de magma", 11002: "Étoile brisée", 12002: "Étoile nova",
    11003: "Météorite de feu", 12003: "Météore feu-follet", 11004: "Cube cosmique", 12004: "Cube de Pandore",
    11005: "Drone éclaireur", 12005: "Drone surveillant", 21001: "Scarabée à épines", 22001: "Scarabée ferronce",
    21002: "Dard mutant", 22002: "Reine des dards", 21003: "Chauve-souris mutante", 22003: "Chauve-souris sanguine",
    21004: "Chasseuse de soie", 22004: "Veuve de soie", 21005: "Biotique", 22005: "Biotique gonflé",
    31001: "Excavatrice", 32001: "Foreuse de noyau", 31002: "Drone pillard", 32002: "As pillard", 31003: "Chasseur d'ombre",
    32003: "Chasseur d'éclipse", 31004: "Faucheur", 32004: "Moissonneur funeste", 31005: "Brise-minerai",
    41001: "Entité conflictuelle", 42001: "Entité discordante", 41002: "Virus énergétique", 42002: "Virus de surcharge",
    41003: "Virus rapide", 42003: "Virus fiévreux", 41004: "Virus fantôme", 42004: "Virus spectral", 51001: "Poisson vif",
    52001: "Poisson de contre-courant", 51002: "Poisson lame-d'os", 52002: "Poisson lame-de-sang", 51003: "Crabe blindé",
    52003: "Crabe royal", 51004: "Baudroie abyssale", 52004: "Baudroie des fosses", 13001: "Golem extraterrestre",
    13002: "Comète tranchante", 23001: "Mante blindée", 23002: "Papillon mirage", 33001: "Spectre",
    33002: "Vaisseau brise-minerai", 43001: "Pathogène", 43002: "Étoile de jouvence", 53001: "Calmar mutant",
}

# What a kind is and what it does in battle.
TEXTS = {
    11001: ("Un bloc de roche en route pour la collision.",
            "S'écrase sur le dôme. Plus il est fissuré, plus il atterrit en douceur."),
    11002: ("Une étoile fragile pleine de rancune.", "S'écrase sur le dôme. Se brise en éclats quand on l'abat."),
    11003: ("Elle se consume en chemin, mais jamais assez.", "Très rapide. S'écrase sur le dôme."),
    11004: ("Quelque chose est enfermé dedans, et chaque coup desserre le couvercle.",
            "Grandit quand on le frappe, puis s'écrase plus fort. Finis ce que tu commences."),
    11005: ("Une sonde antique qui fait encore son rapport à personne.",
            "Largue des bombes. Disparaît toutes les quelques secondes."),
    21001: ("Tout en carapace, et aucune manière.", "Mord le dôme."),
    21002: ("Il ne voyage jamais sans ses petits.", "Laisse ses petits derrière lui à sa mort."),
    21003: ("Elle chasse en hurlant, dans un lieu sans aucun son.", "Virevolte d'un côté à l'autre et crache de loin."),
    21004: ("Personne n'a trouvé à quoi son fil est accroché.",
            "Grimpe hors d'atteinte quand elle est blessée. Ne peut pas être étourdie."),
    21005: ("Un sac ambulant de médicaments, pour le mauvais camp.", "Soigne les ennemis autour de lui en éclatant."),
    31001: ("Une machine minière qui a trouvé mieux à creuser.", "Lente et robuste. Fore dans le dôme."),
    31002: ("Un drone rebelle bon marché qui zigzague et ouvre le feu.", "Tire à distance."),
    31003: ("Quand tu le vois, il a déjà visé.", "Reste furtif jusqu'à ce qu'il ouvre le feu."),
    31004: ("La canonnière des rebelles. Elle vient chercher ce qui reste.", "Tire fort de très loin."),
    31005: ("Une foreuse avec un moteur et sans freins.", "S'écrase sur le dôme. Peut être abattue."),
    41001: ("Deux germes dans un seul corps. Ils ne s'entendent que contre toi.", "Fouette le dôme."),
    41002: ("Il garde chaque choc qu'il a jamais reçu.", "Protège les ennemis autour de lui à sa mort."),
    41003: ("Sa hâte est contagieuse.", "Crée un champ qui accélère les ennemis qui s'y trouvent."),
    41004: ("Aucun test ne l'a jamais détecté, ni ses amis.",
            "Tire, et crée un champ qui cache les ennemis qui s'y trouvent."),
    51001: ("Il nage dans le vent solaire par élans soudains.", "Fonce en avant toutes les quelques secondes."),
    51002: ("Il a été dévoré il y a longtemps, et n'a pardonné à personne.", "Accélère à chaque virage."),
    51003: ("Il abrite l'essaim derrière ses pinces.", "Arrête les tirs perforants jusqu'à atteindre le dôme."),
    51004: ("Quand la lumière s'éteint, elle continue d'avancer.",
            "Se cache quand elle est gravement blessée. Ne peut pas brûler."),
    13001: ("Une montagne qui ne sait pas quand elle est vaincue.", "Lance des rochers, et se divise deux fois."),
    13002: ("Elle a traversé trois lunes sans ralentir.",
            "Ne peut être ni ralentie ni étourdie. Son impact ne peut pas être bloqué."),
    23001: ("Elle s'incline une fois avant de commencer.",
            "Arrête les tirs perforants. Frappe le dôme très vite."),
    23002: ("Regarde ses ailes, et tu rateras.", "Blessé, il crée un champ où les ennemis esquivent."),
    33001: ("Un pilote rebelle qui a sauté une fois de trop.",
            "Se téléporte quand il est touché, et revient avec un bouclier."),
    33002: ("Il casse des astéroïdes pour gagner sa vie. Ton dôme, c'est un jour de congé.",
            "Lance des foreuses, d'autant plus vite qu'il est endommagé."),
    43001: ("Surtout une bouche.", "Se soigne à chaque morsure."),
    43002: ("Ce que tu coupes repousse, sur tous.", "Blessée, elle s'arrête pour soigner les ennemis autour d'elle."),
    53001: ("Il frappe, t'aveugle et disparaît.", "Son encre affaiblit toutes tes unités un moment."),
}


def rows():
    for kind in EVERY_KIND:
        texts = TEXTS.get(kind.uid) or TEXTS.get(kind.uid - 1000)
        if kind.uid in NAMES:
            yield {"key": f"Enemy_Name_{kind.uid}", "fr": NAMES[kind.uid]}
        if texts:
            yield {"key": f"Enemy_Desc_{kind.uid}", "fr": texts[0]}
            yield {"key": f"Enemy_Trait_{kind.uid}", "fr": texts[1]}


write(rows())
