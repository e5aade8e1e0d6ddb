"""The enemies in Spanish. An elite twin has a name of its own and shares what its regular kind is and does."""

from bestiary import EVERY_KIND
from tablekit import write

NAMES = {
    11001: "Meteorito", 12001: "Roca de Magma", 11002: "Estrella Quebrada", 12002: "Estrella Nova",
    11003: "Meteorito de Fuego", 12003: "Meteoro Fuego Fatuo", 11004: "Cubo Cósmico", 12004: "Cubo de Pandora",
    11005: "Dron Explorador", 12005: "Dron Supervisor", 21001: "Escarabajo Espinoso", 22001: "Escarabajo Espino de Hierro",
    21002: "Aguijón Mutante", 22002: "Reina Aguijón", 21003: "Murciélago Mutante", 22003: "Murciélago de Sangre",
    21004: "Cazadora de Seda", 22004: "Viuda de Seda", 21005: "Biogarrapata", 22005: "Biogarrapata Hinchada",
    31001: "Excavadora", 32001: "Perforadora de Núcleo", 31002: "Dron Saqueador", 32002: "As Saqueador",
    31003: "Caza Sombrío", 32003: "Caza Eclipse", 31004: "Segador", 32004: "Cosechador Siniestro", 31005: "Rompemenas",
    41001: "Entidad Conflictiva", 42001: "Entidad Discordante", 41002: "Virus de Energía", 42002: "Virus de Sobrecarga",
    41003: "Virus Veloz", 42003: "Virus Febril", 41004: "Virus Fantasma", 42004: "Virus Espectral", 51001: "Pez Veloz",
    52001: "Pez Resaca", 51002: "Pez Filo de Hueso", 52002: "Pez Filo de Sangre", 51003: "Cangrejo Blindado",
    52003: "Cangrejo Rey", 51004: "Rape Abisal", 52004: "Rape de la Fosa", 13001: "Gólem Alienígena",
    13002: "Cometa Cortante", 23001: "Mantis Blindada", 23002: "Polilla Espejismo", 33001: "Espectro",
    33002: "Nave Rompemenas", 43001: "Patógeno", 43002: "Estrella Rejuvenecedora", 53001: "Calamar Mutante",
}

# What a kind is and what it does in battle.
TEXTS = {
    11001: ("Un trozo de roca en rumbo de colisión.",
            "Se estrella contra la cúpula. Cuanto más agrietado, más suave aterriza."),
    11002: ("Una estrella frágil con mucho rencor.", "Se estrella contra la cúpula. Se rompe en esquirlas al derribarla."),
    11003: ("Se consume por el camino, pero nunca del todo.", "Muy rápido. Se estrella contra la cúpula."),
    11004: ("Hay algo encerrado dentro, y cada golpe afloja la tapa.",
            "Crece al recibir golpes y luego se estrella más fuerte. Termina lo que empiezas."),
    11005: ("Una sonda antigua que aún informa a nadie.", "Suelta bombas. Desaparece cada pocos segundos."),
    21001: ("Todo caparazón y ningún modal.", "Muerde la cúpula."),
    21002: ("Nunca viaja sin sus crías.", "Deja atrás a sus crías al morir."),
    21003: ("Caza chillando, en un lugar sin sonido.", "Revolotea de lado a lado y escupe desde lejos."),
    21004: ("Nadie ha encontrado de dónde cuelga su hilo.",
            "Trepa para apartarse cuando la hieren. No se puede aturdir."),
    21005: ("Un saco andante de medicinas, para el bando equivocado.", "Cura a los enemigos cercanos al reventar."),
    31001: ("Una máquina minera que ha encontrado algo mejor que excavar.", "Lenta y dura. Perfora la cúpula."),
    31002: ("Un dron rebelde barato que zigzaguea y abre fuego.", "Dispara desde lejos."),
    31003: ("Cuando lo ves, ya ha apuntado.", "Se mantiene oculto hasta que abre fuego."),
    31004: ("La cañonera de los rebeldes. Viene a por lo que quede.", "Dispara fuerte desde muy lejos."),
    31005: ("Una taladradora con motor y sin frenos.", "Se estrella contra la cúpula. Se puede derribar."),
    41001: ("Dos gérmenes en un cuerpo. Solo se ponen de acuerdo contra ti.", "Azota la cúpula."),
    41002: ("Guarda cada descarga que ha recibido.", "Protege a los enemigos cercanos al morir."),
    41003: ("Su prisa es contagiosa.", "Crea un campo que acelera a los enemigos que hay dentro."),
    41004: ("Ninguna prueba lo ha detectado nunca, ni a sus amigos.",
            "Dispara, y crea un campo que oculta a los enemigos que hay dentro."),
    51001: ("Nada en el viento solar a acelerones repentinos.", "Se lanza hacia delante cada pocos segundos."),
    51002: ("Se lo comieron hace mucho, y no ha perdonado a nadie.", "Acelera en cada giro."),
    51003: ("Protege al enjambre tras sus pinzas.", "Detiene los disparos perforantes hasta llegar a la cúpula."),
    51004: ("Cuando se apaga la luz, sigue viniendo.", "Se esconde cuando está muy herido. No se puede quemar."),
    13001: ("Una montaña que no sabe cuándo está vencida.", "Lanza rocas, y se divide dos veces."),
    13002: ("Ha atravesado tres lunas sin frenar.",
            "No se puede ralentizar ni aturdir. Su impacto no se puede bloquear."),
    23001: ("Se inclina una vez antes de empezar.",
            "Detiene los disparos perforantes. Golpea la cúpula muy rápido."),
    23002: ("Mira sus alas y fallarás.", "Al ser herida, crea un campo en el que los enemigos esquivan."),
    33001: ("Un piloto rebelde que saltó una vez de más.", "Se teletransporta al recibir un golpe y vuelve con un escudo."),
    33002: ("Rompe asteroides para ganarse la vida. Tu cúpula es su día libre.",
            "Lanza taladradoras, más deprisa cuanto más dañada está."),
    43001: ("Casi todo boca.", "Se cura con cada mordisco."),
    43002: ("Lo que cortas vuelve a crecer, en todos.", "Al ser herida, se detiene a curar a los enemigos cercanos."),
    53001: ("Golpea, te ciega y desaparece.", "Su tinta debilita a todas tus unidades durante un tiempo."),
}


def rows():
    for kind in EVERY_KIND:
        texts = TEXTS.get(kind.uid) or TEXTS.get(kind.uid - 1000)
        if kind.uid in NAMES:
            yield {"key": f"Enemy_Name_{kind.uid}", "es": NAMES[kind.uid]}
        if texts:
            yield {"key": f"Enemy_Desc_{kind.uid}", "es": texts[0]}
            yield {"key": f"Enemy_Trait_{kind.uid}", "es": texts[1]}


write(rows())
