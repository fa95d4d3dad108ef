-- The regions of an agent with their sector, written through: inserts,
-- updates and deletes of the view reach VORNA_FIN.REGIAO_REPRESENTANTE.
CREATE OR REPLACE VIEW vorna_ven.v_regiao_representante AS
SELECT rr.sequencial_regiao_representant, rr.sequencial_regiao_venda, rr.codigo_representante,
       rv.sequencial_setor_venda, s.nome AS nome_setor, rv.nome AS nome_regiao
  FROM vorna_fin.regiao_representante rr
  JOIN vorna_fin.regiao_venda rv ON rv.sequencial_regiao_venda = rr.sequencial_regiao_venda
  LEFT JOIN vorna_fin.setor_venda s ON s.sequencial_setor_venda = rv.sequencial_setor_venda;

CREATE OR REPLACE FUNCTION vorna_ven.v_regiao_representante_grava() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  IF TG_OP = 'INSERT' THEN
    INSERT INTO vorna_fin.regiao_representante (sequencial_regiao_representant, codigo_representante,
                                                sequencial_regiao_venda)
    VALUES (coalesce(NEW.sequencial_regiao_representant, nextval('vorna_fin.sq_regiao_representante')),
            NEW.codigo_representante, NEW.sequencial_regiao_venda);
    RETURN NEW;
  ELSIF TG_OP = 'UPDATE' THEN
    UPDATE vorna_fin.regiao_representante
       SET codigo_representante = NEW.codigo_representante, sequencial_regiao_venda = NEW.sequencial_regiao_venda
     WHERE sequencial_regiao_representant = OLD.sequencial_regiao_representant;
    RETURN NEW;
  END IF;
  DELETE FROM vorna_fin.regiao_representante WHERE sequencial_regiao_representant = OLD.sequencial_regiao_representant;
  RETURN OLD;
END $$;
CREATE TRIGGER v_regiao_representante_grava INSTEAD OF INSERT OR UPDATE OR DELETE ON vorna_ven.v_regiao_representante
  FOR EACH ROW EXECUTE FUNCTION vorna_ven.v_regiao_representante_grava();
